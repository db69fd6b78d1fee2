// The chain thrust and the quadruple execution: the fan of chains, the way out and back of a
// chain and of a clone, the mobs they hurt, and the way back to the pool.
#include <cmath>
#include <numbers>

#include "BeatFixture.h"
#include "skills/player/beat/SinglePlayChainThrust.h"
#include "skills/player/beat/SinglePlayQuadrupleExecution.h"
#include "skills/player/beat/SinglePlaySkillChainThrust.h"
#include "skills/player/beat/SinglePlaySkillQuadrupleExecution.h"

namespace tqv::test {
namespace {

using platform::Vector3;

// Signed degrees from a to b about the vertical axis, in the engine's own turning sense.
float TurnDegrees(Vector3 a, Vector3 b) {
    const float angle = std::atan2(b.x, b.z) - std::atan2(a.x, a.z);
    float degrees = angle * 180 / std::numbers::pi_v<float>;
    while (degrees > 180)
        degrees -= 360;
    while (degrees < -180)
        degrees += 360;
    return degrees;
}

class ReturningStrikeTest : public BeatFixture {};

struct FanCase {
    int chains;
    std::vector<float> offsets;
};

class ChainFanTest : public ReturningStrikeTest, public ::testing::WithParamInterface<FanCase> {};

TEST_P(ChainFanTest, ChainsFanOutToAlternatingSides) {
    const FanCase& c = GetParam();
    auto* launcher = MakeLauncher<SinglePlaySkillChainThrust>(kChainThrust, c.chains);
    launcher->delay = 0;  // the whole fan in one frame
    player_->prevMoveDir = {0, 0, 1};
    launcher->Active();
    const std::vector<SinglePlayChainThrust*> chains = Live<SinglePlayChainThrust>();
    ASSERT_EQ(chains.size(), c.offsets.size());
    const float reference =
        TurnDegrees(Vector3{0, 0, 1}, platform::Quaternion::AngleAxis(1, Vector3::Up()) * Vector3{0, 0, 1});
    for (std::size_t i = 0; i < chains.size(); ++i) {
        // Positive offsets turn the way a positive turn about the vertical axis does.
        EXPECT_NEAR(TurnDegrees({0, 0, 1}, chains[i]->dir), c.offsets[i] * reference, 1e-3f) << "chain " << i;
        EXPECT_NEAR(
            SinglePlaySkillChainThrust::FanOffset(static_cast<int>(i), static_cast<float>(c.chains), 45),
            c.offsets[i], 1e-4f);
    }
}

INSTANTIATE_TEST_SUITE_P(Chains, ChainFanTest,
                         ::testing::Values(FanCase{1, {0}}, FanCase{3, {0, 15, -15}},
                                           FanCase{4, {0, 11.25f, -11.25f, 22.5f}}));

// A chain reaches Range after Duration, pauses, retracts to where the character is now and goes
// back to the pool; its line runs from its tip to the character.
TEST_F(ReturningStrikeTest, ChainShootsOutPausesAndRetractsToTheCharacter) {
    auto* launcher = MakeLauncher<SinglePlaySkillChainThrust>(kChainThrust);
    launcher->Active();
    std::vector<SinglePlayChainThrust*> chains = Live<SinglePlayChainThrust>();
    ASSERT_EQ(chains.size(), 1u);
    SinglePlayChainThrust* chain = chains[0];
    float farthest = 0;
    bool paused = false;
    ASSERT_TRUE(RunUntil(
        [&] {
            farthest = std::max(farthest, chain->transform().Position().x);
            paused = paused || chain->dir == Vector3{};
            return chain->IsReturn();
        },
        60));
    EXPECT_NEAR(farthest, launcher->Range(), 0.05f);
    EXPECT_TRUE(paused);
    const Vector3 moved{-1, 0, 1};
    player_->transform().SetPosition(moved);
    Frame();
    EXPECT_EQ(chain->LinePositions()[1], moved + chain->lineOffset);
    ASSERT_TRUE(RunUntil([&] { return launcher->LiveCount() == 0; }, 60));
    EXPECT_LT(Vector3::Distance(chain->transform().Position(), moved), 0.05f);
    EXPECT_FALSE(chain->gameObject().ActiveSelf());
}

struct ChainHitCase {
    const char* name;
    Vector3 mobAt;
    int hits;
};

class ChainHitTest : public ReturningStrikeTest, public ::testing::WithParamInterface<ChainHitCase> {};

TEST_P(ChainHitTest, HurtsOnTheWayOutAndBack) {
    const ChainHitCase& c = GetParam();
    auto* launcher = MakeLauncher<SinglePlaySkillChainThrust>(kChainThrust);
    Mob* mob = SpawnMob(c.mobAt);
    launcher->Active();
    ASSERT_TRUE(RunUntil([&] { return launcher->LiveCount() == 0; }, 120));
    EXPECT_EQ(Hits(mob, *launcher), c.hits);
}

INSTANTIATE_TEST_SUITE_P(
    Chains, ChainHitTest,
    ::testing::Values(ChainHitCase{"MidwayOutAndBack", {1.8f, 0, 0}, 2},
                      ChainHitCase{"AtTheTipStaysInContactThroughThePause", {3.5f, 0, 0}, 1},
                      ChainHitCase{"BeyondReach", {6, 0, 0}, 0}, ChainHitCase{"Beside", {1.8f, 0, 2}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Clones dash Range in 0.1 s whatever Range is, strike with their effects in turn, then home back
// onto the moving character and are returned when they reach it.
TEST_F(ReturningStrikeTest, ClonesDashStrikeAndComeBack) {
    auto* launcher = MakeLauncher<SinglePlaySkillQuadrupleExecution>(kQuadrupleExecution, 4);
    Mob* mob = SpawnMob({launcher->Range(), 0, 0});
    launcher->Active();
    std::vector<SinglePlayQuadrupleExecution*> clones = Live<SinglePlayQuadrupleExecution>();
    ASSERT_EQ(clones.size(), 4u);
    for (const SinglePlayQuadrupleExecution* clone : clones)
        EXPECT_EQ(clone->transform().Position(), clones[0]->transform().Position());
    Frames(7);
    EXPECT_NEAR(clones[0]->transform().Position().x, 0.25f + launcher->Range(), 0.7f);
    std::set<int> shown;
    ASSERT_TRUE(RunUntil(
        [&] {
            shown.insert(clones[0]->ShownEffect());
            return clones[0]->IsReturn();
        },
        120));
    EXPECT_GE(shown.size(), 4u);  // none, then each of the strike effects
    player_->transform().SetPosition({-2, 0, -1});
    ASSERT_TRUE(RunUntil([&] { return launcher->LiveCount() == 0; }, 60));
    for (const SinglePlayQuadrupleExecution* clone : clones) {
        EXPECT_FALSE(clone->gameObject().ActiveSelf());
        EXPECT_LT(Vector3::Distance(clone->transform().Position(), {-2, 0.125f, -1}), 0.35f);
    }
    EXPECT_EQ(Hits(mob, *launcher), 4);  // each clone once
}

}  // namespace
}  // namespace tqv::test
