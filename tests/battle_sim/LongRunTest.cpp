// A long headless run with the automatic player: after the first minutes the scene, the pools,
// the run's lists and the heap stop growing.
#include <malloc.h>

#include <cstddef>
#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "battle/ChapterSequencer.h"
#include "battle/Item.h"
#include "battle/SinglePlayExp.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"
#include "data/SequenceData.h"
#include "support/BattleScenario.h"

namespace tqv::test {

// What grows when something leaks: scene objects by name (pooled ones included), the run's lists
// and the heap in use.
struct Sample {
    BattleScenario::Census census;
    std::map<std::string, std::size_t> lists;
    std::size_t heapBytes = 0;
    // Objects of names first seen after the sample (a skill learned later brings its own), counted
    // when first seen; they are held to that count from then on.
    int lateTotal = 0;
};

inline void NoteNewNames(Sample& early, const BattleScenario::Census& now) {
    for (const auto& [name, counts] : now.byName) {
        if (early.census.byName.contains(name))
            continue;
        early.census.byName[name] = counts;
        early.lateTotal += counts.first;
    }
}

inline Sample TakeSample(const PlayManager& run) {
    Sample sample;
    sample.census = BattleScenario::TakeCensus();
    sample.lists = {{"singlePlayMobs", run.singlePlayMobs.size()},
                    {"singlePlayExps", run.singlePlayExps.size()},
                    {"Items", run.Items.size()},
                    {"goldBoxs", run.goldBoxs.size()},
                    {"buddies", run.buddies.size()},
                    {"players", run.players.size()},
                    {"reserveSpawnMob", run.reserveSpawnMob.size()},
                    {"singlePlayDieMobSkills", run.singlePlayDieMobSkills.size()},
                    {"levelUpTimeQueue", run.levelUpTimeQueue.size()},
                    {"stateStack", run.stateStack.size()},
                    {"playerSkills", run.myPlayer ? run.myPlayer->playerSkills.size() : 0}};
    sample.heapBytes = mallinfo2().uordblks;
    return sample;
}

namespace {

class LongRun : public BattleScenario {};

// What a diligent player does now and then: breaks every gold box and walks over every pickup, so
// the field's drops are taken through the real contacts instead of piling up.
void SweepTheField(PlayManager& run) {
    if (!run.myPlayer)
        return;
    const std::vector<SinglePlayGoldBox*> boxes = run.goldBoxs;
    for (SinglePlayGoldBox* box : boxes)
        box->AttackBy();
    const platform::Vector3 at = run.myPlayer->transform().Position();
    for (SinglePlayExp* exp : run.singlePlayExps)
        exp->transform().SetPosition(at);
    for (Item* item : run.Items)
        item->transform().SetPosition(at);
}

// Every count at the end within bound of the count at the start (bound: extra objects of one name);
// the live mobs are checked on their own.
std::string Growth(const Sample& early, const Sample& late, int bound) {
    std::ostringstream out;
    for (const auto& [name, counts] : late.census.byName) {
        const auto found = early.census.byName.find(name);
        const int before = found == early.census.byName.end() ? 0 : found->second.first;
        if (counts.first > before + bound)
            out << "objects " << name << ": " << before << " -> " << counts.first << "\n";
    }
    for (const auto& [name, size] : late.lists)
        if (name != "singlePlayMobs" && size > early.lists.at(name) + static_cast<std::size_t>(bound))
            out << "list " << name << ": " << early.lists.at(name) << " -> " << size << "\n";
    return out.str();
}

TEST_F(LongRun, ThirtyMinutesGrowNothingAfterTheFirstFive) {
    // Coarse frames and a smaller field keep half an hour of play within a minute of a test build.
    constexpr float kDt = 0.2f;
    constexpr int kFramesPerMinute = 300;
    PlayManager* run = Start("Normal", 1, 11);
    ASSERT_NE(run, nullptr);
    run->MaxSpawnMobCount = 60;
    // A strong character, so mobs die, drop and come back from the pools all the time; a spawn that
    // repeats past the half hour keeps the timeline from ending when the chapter's boss falls.
    StatManager::Instance().damage *= 50;
    SequenceData endless;
    endless.MobId = 1;
    endless.MobType = "normal";
    endless.SpawnRange = 1.1f;
    endless.HpRate = 1;
    endless.AtkRate = 1;
    endless.EventType = "SpawnRepeat";
    endless.Duration = 4 * 60 * 60;
    endless.SpawnCountAtOnce = 1;
    endless.SpawnTimeGap = 2;
    ASSERT_NE(run->GetChapterSequencer(), nullptr);
    run->GetChapterSequencer()->Add(endless);

    Sample atFive;
    for (int minute = 1; minute <= 30; ++minute) {
        for (int frame = 0; frame < kFramesPerMinute; ++frame) {
            if (frame % 60 == 0)
                SweepTheField(*PlayManager::Live());
            Step(kDt);
        }
        // A box draw or skill choice the driver is closing ends within a few frames.
        for (int frame = 0;
             frame < 100 && PlayManager::Live() && PlayManager::Live()->state != PlayManager::STATE::Play;
             ++frame)
            Step(kDt);
        run = PlayManager::Live();
        ASSERT_NE(run, nullptr) << "minute " << minute;
        ASSERT_EQ(run->state, PlayManager::STATE::Play) << "minute " << minute;
        if (minute == 5)
            atFive = TakeSample(*run);
        else if (minute > 5)
            NoteNewNames(atFive, BattleScenario::TakeCensus());
    }
    const Sample atThirty = TakeSample(*run);
    EXPECT_EQ(Growth(atFive, atThirty, 5), "");
    // The live mobs follow the timeline, which runs faster the longer the character goes unhit; a
    // leak would keep the dead or parked ones listed.
    EXPECT_LE(run->singlePlayMobs.size(), static_cast<std::size_t>(run->MaxSpawnMobCount));
    for (const Mob* mob : run->singlePlayMobs)
        EXPECT_TRUE(!mob->IsDie() && mob->gameObject().ActiveInHierarchy())
            << "a dead or parked mob is listed";
    // Pools keep their high-water marks (more damage numbers and pickups at once as the skills
    // grow), so the total may rise a little while no single name grows.
    const int earlyTotal = atFive.census.total + atFive.lateTotal;
    EXPECT_LE(atThirty.census.total, earlyTotal + earlyTotal / 10);
    EXPECT_LE(atThirty.heapBytes, atFive.heapBytes + atFive.heapBytes / 10)
        << "heap " << atFive.heapBytes << " -> " << atThirty.heapBytes;
    std::printf(
        "minute 5: %d objects, %zu heap bytes; minute 30: %d objects, %zu heap bytes, kills %d, level %d\n",
        atFive.census.total, atFive.heapBytes, atThirty.census.total, atThirty.heapBytes,
        run->myPlayer->GetTotalKillScore(), run->myPlayer->GetLevel());
}

}  // namespace
}  // namespace tqv::test
