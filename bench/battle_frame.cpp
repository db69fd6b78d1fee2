// One frame of a real run at full load: 300 mobs holding their ground around an invincible
// automatic player whose fireball keeps about a thousand missiles in flight (each volley fires one
// missile a frame; the missiles hit, burst and are replaced from the pool), 150 experience orbs on
// the ground, the player's skills and 4 buddies. Reports the mean and 99th percentile frame time,
// the mean live missiles and the live mobs, and the heap allocations per frame after warm-up.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "FrameSteps.h"
#include "battle/ChapterSequencer.h"
#include "battle/StatManager.h"
#include "platform/EngineLog.h"
#include "skills/player/SinglePlaySkillFireball.h"
#include "support/BattleScenario.h"

namespace {

constexpr int kMobs = 300;
constexpr int kExpOrbs = 150;
// Long enough for the overlapping volleys to reach a steady number of missiles.
constexpr int kWarmUpFrames = 1300;
constexpr float kFrame = 1.0f / 60;
constexpr int kMobId = 1;
// Missiles per volley, one a frame; a new volley starts at every attack beat, so once the warm-up
// has outlasted a volley, a steady number of volleys run side by side.
constexpr int kVolley = 1200;
// The fireball's cooldown scale: an attack beat every half second.
constexpr float kCooltimeRate = 0.5f;
// The fireball's range reaches the whole field, so knockback never pushes the mobs out of it.
constexpr float kRangeUp = 20;
// Skills the character owns: the fireball base attack, two missiles and the passives.
constexpr int kSkillIds[] = {1, 2, 41, 51, 52, 53, 54, 55};

void BattleFrame(benchmark::State& state) {
    platform::EngineLog::SetMinimumLevel(platform::LogLevel::Error);
    tqv::test::BattleScenario scenario;
    scenario.SetUp();
    tqv::PlayManager* run = scenario.Start("Normal", 1, 5);
    if (!run) {
        state.SkipWithError("the run never plays");
        return;
    }
    // The field is the bench's own: no timeline spawns, a full field of mobs that do not die.
    run->GetChapterSequencer()->TimePause();
    run->reserveSpawnMob.clear();
    run->MaxSpawnMobCount = kMobs;
    tqv::SinglePlayer& player = *run->myPlayer;
    int skills = 0;
    for (const int id : kSkillIds)
        skills += player.CreatePlayerSkill(id) ? 1 : 0;
    auto* fireball = dynamic_cast<tqv::SinglePlaySkillFireball*>(player.basePlayerSkill);
    if (fireball) {
        tqv::StatManager::Instance().SkillCountUps()[fireball->skillId] = kVolley;
        tqv::StatManager::Instance().SkillCooltimeDownRates()[fireball->skillId] = kCooltimeRate;
        tqv::StatManager::Instance().SkillRangeUps()[fireball->skillId] = kRangeUp;
        fireball->FireballDelay = 0;
    }
    for (int i = 0; i < kMobs; ++i) {
        const float angle = static_cast<float>(i) * 2.399963f;
        const float radius = 4 + static_cast<float>(i % 30) * 0.5f;
        run->SpawnMob(kMobId, "normal", 1e6f, 0.01f, {std::cos(angle) * radius, 0, std::sin(angle) * radius});
        // Standing mobs keep the missiles' flights long; only knockback moves them.
        run->singlePlayMobs.back()->SetMoveSpeed(0);
    }
    for (int i = 0; i < kExpOrbs; ++i) {
        const float angle = static_cast<float>(i) * 0.7f;
        run->MakeExp(1, {40 + std::cos(angle) * 5, 0, 40 + std::sin(angle) * 5}, false);
    }
    for (int i = 0; i < kWarmUpFrames; ++i)
        scenario.Step(kFrame);

    double liveMissiles = 0;
    const double frames = StepFrames(
        state, kFrame, [&] { liveMissiles += fireball ? static_cast<double>(fireball->LiveCount()) : 0; });
    run = tqv::PlayManager::Live();
    state.counters["mobs"] = run ? static_cast<double>(run->singlePlayMobs.size()) : 0;
    state.counters["exp_orbs"] = run ? static_cast<double>(run->singlePlayExps.size()) : 0;
    state.counters["missiles"] = liveMissiles / frames;
    state.counters["missiles_end"] = fireball ? static_cast<double>(fireball->LiveCount()) : 0;
    state.counters["skills"] = skills;
    state.counters["buddies"] = run ? static_cast<double>(run->buddies.size()) : 0;
    scenario.TearDown();
}

BENCHMARK(BattleFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
