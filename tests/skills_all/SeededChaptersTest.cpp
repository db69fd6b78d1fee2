// Every sample chapter played by the automatic player with a fixed step and seed: it ends cleared with the
// buddies' skills hitting and, where their content is in, the mobs' skills firing; the same seed plays the
// same chapter twice to the same time, kills, level and result.
#include <set>
#include <string>

#include "battle/ChapterSequencer.h"
#include "battle/StatManager.h"
#include "data/DataManager.h"
#include "platform/Templates.h"
#include "support/BattleScenario.h"

namespace tqv::test {
namespace {

constexpr std::uint64_t kSeed = 4242;
constexpr float kDt = 0.1f;
// The timeline runs this many times faster and the character hits this much harder, so a chapter
// takes a few minutes of game time.
constexpr float kTimelineRate = 4;
constexpr float kDamageRate = 100;
constexpr int kMaxFrames = 15000;
// Frames the run takes from its end to its verdict.
constexpr int kEndFrames = 3;

struct Outcome {
    float time = 0;
    int kills = 0;
    int level = 0;
    int result = 0;
    bool operator==(const Outcome&) const = default;
};

struct Played {
    Outcome outcome;
    float buddyDamage = 0;
    std::set<std::string> mobSkillsSeen;
};

// The mob skill templates of the pattern table that are registered.
std::set<std::string> RegisteredMobSkills() {
    std::set<std::string> keys;
    for (const MobSkillPatternData& row : DataManager::Instance()->MobSkillPattern().All())
        if (platform::Templates::IsRegistered(row.TemplateKey))
            keys.insert(row.TemplateKey);
    return keys;
}

class SeededChapters : public BattleScenario {
public:
    // A chapter in a fixture of its own, set up and torn down as a test's would be.
    static Played PlayChapter(int chapter) {
        BattleScenario scenario;
        scenario.SetUp();
        Played played;
        PlayManager* run = scenario.Start("Normal", chapter, kSeed);
        if (!run) {
            ADD_FAILURE() << "chapter " << chapter << " never plays";
            scenario.TearDown();
            return played;
        }
        run->GetChapterSequencer()->SetMultipleTime(kTimelineRate);
        StatManager::Instance().damage *= kDamageRate;
        const std::set<std::string> mobSkills = RegisteredMobSkills();
        int ended = 0;
        for (int frame = 0; frame < kMaxFrames; ++frame) {
            scenario.Step(kDt);
            run = PlayManager::Live();
            if (!run || ended > kEndFrames)
                break;
            if (run->IsGameEnd())
                ++ended;
            if (frame % 10 == 0)
                for (const auto& [name, counts] : TakeCensus().byName)
                    if (counts.first > counts.second && mobSkills.count(name))
                        played.mobSkillsSeen.insert(name);
        }
        if (run) {
            played.outcome = {run->ChapterTime(), run->myPlayer ? run->myPlayer->GetTotalKillScore() : 0,
                              run->myPlayer ? run->myPlayer->GetLevel() : 0,
                              run->IsGameEnd() ? static_cast<int>(run->GetEndGameState()) : -1};
            for (const auto& [buddyId, damage] : run->buddyDmgs)
                played.buddyDamage += damage;
        }
        scenario.TearDown();
        return played;
    }
};

TEST_F(SeededChapters, EveryChapterReachesItsResultTheSameWayTwice) {
    std::set<int> chapters;
    for (const ChapterData& row : DataManager::Instance()->Chapter().All())
        chapters.insert(row.Chapter);
    ASSERT_FALSE(chapters.empty());
    for (const int chapter : chapters) {
        SCOPED_TRACE("chapter " + std::to_string(chapter));
        const Played first = PlayChapter(chapter);
        EXPECT_EQ(first.outcome.result, static_cast<int>(PlayManager::END_GAME_STATE::Clear));
        EXPECT_GT(first.outcome.kills, 0);
        EXPECT_GT(first.buddyDamage, 0) << "no buddy skill hit a mob";
        EXPECT_FALSE(first.mobSkillsSeen.empty()) << "no mob skill fired";
        const Played second = PlayChapter(chapter);
        EXPECT_EQ(first.outcome, second.outcome)
            << "time " << first.outcome.time << "/" << second.outcome.time << ", kills "
            << first.outcome.kills << "/" << second.outcome.kills << ", level " << first.outcome.level << "/"
            << second.outcome.level;
        EXPECT_EQ(first.buddyDamage, second.buddyDamage);
    }
}

}  // namespace
}  // namespace tqv::test
