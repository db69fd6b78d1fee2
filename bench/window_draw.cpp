// One window frame of a run at full load, drawn into the software renderer: 300 mobs around the
// automatic player with its fireball volleys, experience orbs, 4 buddies, the run's screens over
// the world. Only the drawing is timed (world and UI painted, rendered and presented), not the
// engine step. Reports the mean and 99th percentile draw time, frames per second from the mean,
// triangles and labels of the world, and heap allocations per frame after warm-up.
//
// Without a display it draws on SDL's "dummy" video driver; under Xvfb it draws into a real
// window. Either way the renderer is SDL's software one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "FrameSamples.h"
#include "battle/ChapterSequencer.h"
#include "battle/StatManager.h"
#include "platform/EngineLog.h"
#include "skills/player/SinglePlaySkillFireball.h"
#include "support/AllocationCount.h"
#include "support/BattleScenario.h"
#include "window/Window.h"

namespace {

constexpr int kMobs = 300;
constexpr int kEliteEvery = 25;
constexpr int kExpOrbs = 150;
constexpr int kWarmUpFrames = 240;
constexpr float kFrame = 1.0f / 60;
constexpr int kMobId = 1;
constexpr int kVolley = 40;

void UseSoftwareRenderer() {
    const char* display = std::getenv("DISPLAY");
    if (!std::getenv("SDL_VIDEODRIVER") && !(display && *display))
        setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
}

void WindowDraw(benchmark::State& state) {
    platform::EngineLog::SetMinimumLevel(platform::LogLevel::Error);
    UseSoftwareRenderer();
    tqv::test::BattleScenario scenario;
    scenario.SetUp();
    platform::Window window;
    if (!window.Open("tqv bench")) {
        state.SkipWithError("no window");
        scenario.TearDown();
        return;
    }
    tqv::PlayManager* run = scenario.Start("Normal", 1, 5);
    if (!run) {
        state.SkipWithError("the run never plays");
        window.Close();
        scenario.TearDown();
        return;
    }
    run->GetChapterSequencer()->TimePause();
    run->reserveSpawnMob.clear();
    run->MaxSpawnMobCount = kMobs;
    auto* fireball = dynamic_cast<tqv::SinglePlaySkillFireball*>(run->myPlayer->basePlayerSkill);
    if (fireball) {
        tqv::StatManager::Instance().SkillCountUps()[fireball->skillId] = kVolley;
        fireball->FireballDelay = 0;
    }
    for (int i = 0; i < kMobs; ++i) {
        const float angle = static_cast<float>(i) * 2.399963f;
        const float radius = 3 + static_cast<float>(i % 30) * 0.4f;
        run->SpawnMob(kMobId, i % kEliteEvery ? "normal" : "elite", 1e6f, 0.01f,
                      {std::cos(angle) * radius, 0, std::sin(angle) * radius});
    }
    for (int i = 0; i < kExpOrbs; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        run->MakeExp(1, {std::cos(angle) * 6, 0, std::sin(angle) * 6}, false);
    }
    for (int i = 0; i < kWarmUpFrames; ++i) {
        scenario.Step(kFrame);
        window.Draw();
    }

    std::vector<double> samples;
    samples.reserve(1 << 16);
    std::uint64_t allocations = 0;
    for (auto _ : state) {
        scenario.Step(kFrame);
        const std::uint64_t before = platform::test::AllocationCount();
        const auto begin = std::chrono::steady_clock::now();
        window.Draw();
        const auto end = std::chrono::steady_clock::now();
        allocations += platform::test::AllocationCount() - before;
        samples.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
    }
    const FrameSummary summary = Summarize(samples);
    const double frames = static_cast<double>(std::max<std::size_t>(1, samples.size()));
    state.counters["mean_us"] = summary.mean;
    state.counters["p99_us"] = summary.p99;
    state.counters["draws_per_s"] = summary.mean > 0 ? 1e6 / summary.mean : 0;
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / frames;
    run = tqv::PlayManager::Live();
    state.counters["mobs"] = run ? static_cast<double>(run->singlePlayMobs.size()) : 0;
    state.counters["missiles"] = fireball ? static_cast<double>(fireball->LiveCount()) : 0;
    window.Close();
    scenario.TearDown();
}

BENCHMARK(WindowDraw)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
