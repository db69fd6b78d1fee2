// The dark star, the returning shuriken and the twin star on the shipped tables and templates:
// directions, the screen-edge bounce, the shuriken's way out and back, and the twin star's spiral.
#include <algorithm>
#include <cmath>

#include "SpellFixture.h"
#include "skills/player/cooldown/SinglePlayDarkStar.h"
#include "skills/player/cooldown/SinglePlayDubbleSuriken.h"
#include "skills/player/cooldown/SinglePlaySkillDarkStar.h"
#include "skills/player/cooldown/SinglePlaySkillDubbleSuriken.h"
#include "skills/player/cooldown/SinglePlaySkillTwinStar.h"

namespace tqv::test {
namespace {

using platform::GameObject;
using platform::Vector3;

constexpr int kSuriken = 10;   // Range 3, speed 6, Duration 2.5 at level 1
constexpr int kTwinStar = 14;  // count 2, speed 5
constexpr int kDarkStar = 46;  // Count 4, speed 8

class StarsTest : public SpellFixture {
protected:
    // Heading on the ground plane: 0 along +z, 90 along +x, and negative towards -x, within -180
    // to 180.
    static float FlatDegrees(const Vector3& d) { return std::atan2(d.x, d.z) * platform::kRad2Deg; }
};

// Each volley is cleared before the next, so InPlay lists only fresh stars. With the table's count
// of 4, the 25 volleys sample 100 directions.
TEST_F(StarsTest, DarkStarsNeverLeaveWithinTenDegreesOfAnAxis) {
    auto* launcher = MakeLauncher<SinglePlaySkillDarkStar>(kDarkStar);
    for (int volley = 0; volley < 25; ++volley) {
        launcher->MakeSkill();
        for (GameObject* star : InPlay(SinglePlaySkillDarkStar::kStarKey)) {
            const float degrees =
                std::fabs(FlatDegrees(star->GetComponent<SinglePlayDarkStar>()->Direction()));
            // Folds every quadrant onto 0 to 90, where both ends are axes. A heading of -95
            // becomes 95 and then 5, which is too close to an axis; -120 becomes 120 and then 30,
            // which passes. The allowed band is therefore 10 to 80, with a small allowance for
            // float rounding.
            const float fromAxis = std::fmod(degrees, 90.0f);
            EXPECT_GE(fromAxis, 10 - 1e-3f);
            EXPECT_LE(fromAxis, 80 + 1e-3f);
        }
        launcher->ClearProc();
    }
}

TEST_F(StarsTest, DarkStarAtTheTopOfTheScreenTurnsBackFromTheMargin) {
    // Starts the star beyond the margin at z 4.5, so the very first frame has to handle the edge.
    player_->transform().SetPosition({0, 0, 4.8f});  // viewport y 0.98
    auto* launcher = MakeLauncher<SinglePlaySkillDarkStar>(kDarkStar);
    launcher->MakeSkill();
    for (GameObject* object : InPlay(SinglePlaySkillDarkStar::kStarKey)) {
        auto* star = object->GetComponent<SinglePlayDarkStar>();
        const Vector3 before = star->Direction();
        Frame();
        const Vector3 after = star->Direction();
        // A bounce at the top edge mirrors only z; the sideways part of the heading must survive
        // unchanged.
        EXPECT_FLOAT_EQ(after.x, before.x);
        EXPECT_FLOAT_EQ(after.z, -before.z);
        const Vector3 at = object->transform().Position();
        EXPECT_FLOAT_EQ(at.y, 0.5f);
        // The star is first set back to the margin at 4.5 and then moves a full frame at speed 8
        // along its new heading. Moving on from 4.8 instead would miss this value by 0.3.
        EXPECT_NEAR(at.z, 4.5f + after.z * 8 * kFrame, 1e-3f);
        // One star is enough. The loop has to end after this call, because the remaining pointers
        // name stars that were just given back.
        launcher->ClearProc();
        break;
    }
}

TEST_F(StarsTest, ShurikenStopsAtRangeAndComesBackPastItsLaunchPoint) {
    // A mob on the +x axis makes the throw run along x, so the x position alone tells the distance
    // from the launch point.
    SpawnMob({2.5f, 0, 0});
    auto* launcher = MakeLauncher<SinglePlaySkillDubbleSuriken>(kSuriken);
    launcher->Delay = 0;
    launcher->MakeSkill();
    ASSERT_EQ(InPlay(SinglePlaySkillDubbleSuriken::kSurikenKey).size(), 1u);
    GameObject* object = InPlay(SinglePlaySkillDubbleSuriken::kSurikenKey)[0];
    auto* suriken = object->GetComponent<SinglePlayDubbleSuriken>();
    const struct {
        int frames;
        float x;
        float speed;
    } timeline[] = {{60, 3, 0}, {60, 0, -6}, {30, -3.75f, -9}};
    // The frame counts add up: the checks fall at 1, 2 and 2.5 seconds. Speed 6 that reaches zero
    // after range 3 means a steady deceleration of 6*6 / (2*3) = 6, so x = 6t - 3t*t. That gives 3
    // at 1 s, 0 at 2 s and 15 - 18.75 = -3.75 at 2.5 s, while the speed 6 - 6t gives 0, -6 and -9.
    for (const auto& point : timeline) {
        Frames(point.frames);
        SCOPED_TRACE(point.x);
        // The tolerance covers stepping in whole frames: at speed 9 one frame already moves the
        // shuriken 0.15.
        EXPECT_NEAR(object->transform().Position().x, point.x, 0.15f);
        EXPECT_NEAR(suriken->CurSpeed(), point.speed, 0.15f);
    }
}

TEST_F(StarsTest, ShurikenHitsAMobOnTheWayOutAndAgainOnTheWayBack) {
    // At 1.5 the mob lies on the path twice, about 0.29 s and 1.71 s after the throw, so each
    // block of 60 frames below holds one pass.
    SpawnMob({1.5f, 0, 0});
    auto* launcher = MakeLauncher<SinglePlaySkillDubbleSuriken>(kSuriken);
    launcher->Delay = 0;
    launcher->MakeSkill();
    Frames(60);
    const float out = Dealt(kSuriken);
    EXPECT_GT(out, 0);
    Frames(60);
    // Exactly double means one more hit of equal damage: the turn lets the mob be struck again,
    // but passing through it does not hit it on every frame.
    EXPECT_FLOAT_EQ(Dealt(kSuriken), 2 * out);
}

TEST_F(StarsTest, ShurikenWithoutATargetIsNotThrown) {
    auto* launcher = MakeLauncher<SinglePlaySkillDubbleSuriken>(kSuriken);
    Frames(5);
    EXPECT_TRUE(InPlay(SinglePlaySkillDubbleSuriken::kSurikenKey).empty());
    SpawnMob({2, 0, 0});
    // A single frame is enough once a mob exists, so the launcher must stay ready while it has no
    // target instead of spending its cooldown on an empty throw.
    Frame();
    EXPECT_EQ(InPlay(SinglePlaySkillDubbleSuriken::kSurikenKey).size(), 1u);
    launcher->ClearProc();
}

// The spacing follows the level's own count of 2, thus 360 / 2 = 180, even when a bonus adds
// stars. With a bonus of 1 the three stars stand at 0, 180 and 360 degrees, so the third shares
// the angle of the first.
TEST_F(StarsTest, TwinStarsSpreadByTheLevelsOwnCount) {
    const struct {
        int bonus;
        std::size_t stars;
        float spacing;
    } cases[] = {{0, 2, 180}, {1, 3, 180}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bonus);
        // The bonus is set before the launcher is made and fires, so that the volley already
        // counts it.
        Stats().SkillCountUps()[kTwinStar] = c.bonus;
        auto* launcher = MakeLauncher<SinglePlaySkillTwinStar>(kTwinStar);
        launcher->MakeSkill();
        const auto stars = InPlay(SinglePlaySkillTwinStar::kStarKey);
        ASSERT_EQ(stars.size(), c.stars);
        // Angles are taken about the world origin, so the test presumes that the player stands
        // there.
        const float first = FlatDegrees(stars[0]->transform().Position());
        for (std::size_t i = 1; i < stars.size(); ++i) {
            // The difference of two headings can be as low as -360; adding 720 keeps it positive,
            // because fmod keeps the sign of its first argument.
            const float turn = std::fmod(FlatDegrees(stars[i]->transform().Position()) - first + 720, 360.0f);
            const float off = std::fmod(turn, c.spacing);
            // A star just short of a multiple counts as close too: with spacing 180, an offset of
            // 179.98 is 0.02 away, not 179.98.
            EXPECT_LT(std::min(off, c.spacing - off), 0.05f);
        }
        launcher->ClearProc();
    }
}

// Both cases simulate one second, as 60 steps of 1/60 or 30 steps of 1/30. The expected radii
// differ, so the spiral depends on the step length, and a change that made it independent of the
// frame rate would fail here.
TEST_F(StarsTest, TwinStarSpiralWidensWithTheFrameLength) {
    const struct {
        int fps;
        float radius;
    } cases[] = {{60, 0.65f}, {30, 0.91f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fps);
        auto* launcher = MakeLauncher<SinglePlaySkillTwinStar>(kTwinStar);
        launcher->MakeSkill();
        GameObject* star = InPlay(SinglePlaySkillTwinStar::kStarKey)[0];
        Frames(c.fps, 1.0f / static_cast<float>(c.fps));
        const Vector3 at = star->transform().Position();
        EXPECT_NEAR(std::hypot(at.x, at.z), c.radius, 0.01f);
        launcher->ClearProc();
    }
}

}  // namespace
}  // namespace tqv::test
