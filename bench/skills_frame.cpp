// One frame of a run with every kind of skill busy: 300 standing mobs around an invincible
// automatic player holding 6 attack and 2 base-attack skills of the shipped table at their highest
// level (the first registered ones by template key), 4 buddies with their skills and, when its
// content is in, a mob's maze. Reports the mean and 99th percentile frame time and the heap
// allocations per frame after warm-up; and the character's target search among 300 mobs.
#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "FrameSteps.h"
#include "battle/ChapterSequencer.h"
#include "battle/PlayerSkill.h"
#include "battle/SinglePlayMobSkill.h"
#include "data/DataManager.h"
#include "framework/ObjectPoolManager.h"
#include "platform/EngineLog.h"
#include "platform/Templates.h"
#include "support/BattleScenario.h"

namespace {

constexpr int kMobs = 300;
constexpr int kWarmUpFrames = 600;
constexpr float kFrame = 1.0f / 60;
constexpr int kMobId = 1;
constexpr int kAttackSkills = 6;
constexpr int kBeatSkills = 2;
constexpr const char* kMazeKey = "SinglePlayMobSkillMaze";

struct Field {
    tqv::test::BattleScenario scenario;
    tqv::PlayManager* run = nullptr;
    int skills = 0;
    bool maze = false;
};

// The first registered skills of that type, at their highest level.
int GiveSkills(tqv::SinglePlayer& player, const std::string& type, int count) {
    int given = 0;
    for (const tqv::SkillData& row : tqv::DataManager::Instance()->Skill().All()) {
        if (given == count)
            break;
        if (row.SkillType != type || !platform::Templates::IsRegistered(row.TemplateKey))
            continue;
        tqv::PlayerSkill* skill = player.CreatePlayerSkill(row.Id);
        if (!skill)
            continue;
        while (skill->Level() < row.MaxLevel)
            skill->Levelup(1);
        ++given;
    }
    return given;
}

// A standing mob of the field holding the maze, fired once.
bool StartMaze(tqv::PlayManager& run) {
    if (!platform::Templates::IsRegistered(kMazeKey) || run.singlePlayMobs.empty())
        return false;
    platform::GameObject* object = tqv::ObjectPoolManager::Instance().Get("IngameRes", kMazeKey);
    auto* maze = object ? object->GetComponent<tqv::SinglePlayMobSkill>() : nullptr;
    if (!maze)
        return false;
    maze->Init(run.singlePlayMobs.front());
    maze->Active();
    return true;
}

bool MakeField(Field& field) {
    platform::EngineLog::SetMinimumLevel(platform::LogLevel::Error);
    field.scenario.SetUp();
    field.run = field.scenario.Start("Normal", 1, 5);
    if (!field.run)
        return false;
    tqv::PlayManager& run = *field.run;
    run.GetChapterSequencer()->TimePause();
    run.reserveSpawnMob.clear();
    run.MaxSpawnMobCount = kMobs;
    tqv::SinglePlayer& player = *run.myPlayer;
    player.RemoveAllSkill();
    field.skills =
        GiveSkills(player, "baseAttack", kBeatSkills) + GiveSkills(player, "attack", kAttackSkills);
    for (int i = 0; i < kMobs; ++i) {
        const float angle = static_cast<float>(i) * 2.399963f;
        const float radius = 2 + static_cast<float>(i % 30) * 0.4f;
        run.SpawnMob(kMobId, "normal", 1e6f, 0.01f, {std::cos(angle) * radius, 0, std::sin(angle) * radius});
        run.singlePlayMobs.back()->SetMoveSpeed(0);
    }
    field.maze = StartMaze(run);
    for (int i = 0; i < kWarmUpFrames; ++i)
        field.scenario.Step(kFrame);
    return tqv::PlayManager::Live() == field.run;
}

void SkillsFrame(benchmark::State& state) {
    Field field;
    if (!MakeField(field)) {
        state.SkipWithError("the run never plays");
        return;
    }
    StepFrames(state, kFrame, [] {});
    tqv::PlayManager* run = tqv::PlayManager::Live();
    state.counters["mobs"] = run ? static_cast<double>(run->singlePlayMobs.size()) : 0;
    state.counters["skills"] = field.skills;
    state.counters["buddies"] = run ? static_cast<double>(run->buddies.size()) : 0;
    state.counters["maze"] = field.maze ? 1 : 0;
    field.scenario.TearDown();
}

void GetTarget(benchmark::State& state) {
    Field field;
    if (!MakeField(field)) {
        state.SkipWithError("the run never plays");
        return;
    }
    tqv::SinglePlayer& player = *field.run->myPlayer;
    for (auto _ : state)
        benchmark::DoNotOptimize(player.GetTarget(360, 20, true));
    state.counters["mobs"] = static_cast<double>(field.run->singlePlayMobs.size());
    field.scenario.TearDown();
}

BENCHMARK(SkillsFrame)->Iterations(600)->Unit(benchmark::kMicrosecond);
BENCHMARK(GetTarget)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
