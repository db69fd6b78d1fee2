// The same seed gives the same run: kills, level, state and where everything stands after a fixed
// number of frames, twice in one process, and against a recorded hash of one fixed scenario.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#include "battle/SinglePlayExp.h"
#include "support/BattleScenario.h"

namespace tqv::test {
namespace {

struct Outcome {
    int kills = 0;
    int level = 0;
    int state = 0;
    std::size_t mobs = 0;
    std::uint64_t positions = 0;
    bool operator==(const Outcome&) const = default;
};

// FNV-1a over the positions in millimetres, in list order.
void Mix(std::uint64_t& hash, const platform::Vector3& at) {
    for (const float axis : {at.x, at.y, at.z}) {
        const auto value = static_cast<std::int64_t>(std::llround(static_cast<double>(axis) * 1000));
        for (int byte = 0; byte < 8; ++byte) {
            hash ^= static_cast<std::uint64_t>(value >> (8 * byte)) & 0xff;
            hash *= 1099511628211ull;
        }
    }
}

class SeededRun : public BattleScenario {
public:
    static constexpr std::uint64_t kSeed = 2024;
    static constexpr int kFrames = 900;
    // Update deliberately, when a change to the battle is meant to change this run.
    static constexpr std::uint64_t kGoldenHash = 632707217673097984ull;

    static Outcome Play(BattleScenario& scenario, const std::string& mode, int chapter) {
        PlayManager* run = scenario.Start(mode, chapter, kSeed);
        if (!run) {
            ADD_FAILURE() << "the run never plays";
            return {};
        }
        for (int frame = 0; frame < kFrames; ++frame)
            scenario.Step(1.0f / 30);
        run = PlayManager::Live();
        Outcome outcome;
        outcome.kills = run->myPlayer->GetTotalKillScore();
        outcome.level = run->myPlayer->GetLevel();
        outcome.state = static_cast<int>(run->state);
        outcome.mobs = run->singlePlayMobs.size();
        std::uint64_t hash = 14695981039346656037ull;
        Mix(hash, run->myPlayer->transform().Position());
        for (const Buddy* buddy : run->buddies)
            Mix(hash, buddy->transform().Position());
        for (const Mob* mob : run->singlePlayMobs)
            Mix(hash, mob->transform().Position());
        for (const SinglePlayExp* exp : run->singlePlayExps)
            Mix(hash, exp->transform().Position());
        outcome.positions = hash;
        return outcome;
    }

    // A run in a fixture of its own (its fake clocks and screens new), set up and torn down as a
    // test's would be.
    static Outcome PlayAfresh(const std::string& mode, int chapter) {
        BattleScenario fresh;
        fresh.SetUp();
        const Outcome outcome = Play(fresh, mode, chapter);
        fresh.TearDown();
        return outcome;
    }
};

void ExpectSameTwice(const char* mode, int chapter) {
    const Outcome first = SeededRun::PlayAfresh(mode, chapter);
    const Outcome second = SeededRun::PlayAfresh(mode, chapter);
    EXPECT_EQ(first, second) << mode << " " << chapter << ": kills " << first.kills << "/" << second.kills
                             << ", level " << first.level << "/" << second.level << ", hash "
                             << first.positions << "/" << second.positions;
}

TEST_F(SeededRun, TheSameSeedPlaysTheSameChallengeTwice) {
    ExpectSameTwice("Challenge", 1);
}

// Two normal runs in one process: nothing of the first (the agents' stepping order among it) steers
// the second.
TEST_F(SeededRun, TheSameSeedPlaysTheSameChapterTwice) {
    ExpectSameTwice("Normal", 1);
}

TEST_F(SeededRun, TheFixedScenarioKeepsItsRecordedHash) {
    const Outcome outcome = Play(*this, "Normal", 1);
    EXPECT_EQ(outcome.positions, kGoldenHash)
        << "kills " << outcome.kills << ", level " << outcome.level << ", mobs " << outcome.mobs
        << "; update kGoldenHash to " << outcome.positions << " when the change is meant";
}

}  // namespace
}  // namespace tqv::test
