// The pulse cannon's beam, the aqua wave's tornado and the water bubble's burst: their ticks, the
// tornado's pull, where the lobs land or burst, and what outlives a cleared launcher.
#include "BeatFixture.h"
#include "skills/player/beat/SinglePlayAquaWave.h"
#include "skills/player/beat/SinglePlayAquaWaveTornado.h"
#include "skills/player/beat/SinglePlayBubbleExplosion.h"
#include "skills/player/beat/SinglePlayPulseCannon.h"
#include "skills/player/beat/SinglePlaySkillAquaWave.h"
#include "skills/player/beat/SinglePlaySkillPulseCannon.h"
#include "skills/player/beat/SinglePlaySkillWaterBubble.h"
#include "skills/player/beat/SinglePlayWaterBubble.h"

namespace tqv::test {
namespace {

using platform::Vector3;

float FlatDistance(Vector3 a, Vector3 b) {
    a.y = b.y = 0;
    return Vector3::Distance(a, b);
}

class LingeringAreaTest : public BeatFixture {};

// A beam of 1 s ticks about every 0.1 s on each mob in it and follows the character; a mob that
// left it is not hit again.
TEST_F(LingeringAreaTest, BeamTicksOnTheMobsInIt) {
    auto* launcher = MakeLauncher<SinglePlaySkillPulseCannon>(kPulseCannon);
    Mob* stays = SpawnMob({3, 0, 0});
    Mob* leaves = SpawnMob({5, 0, 0});
    launcher->Active();
    std::vector<int> tickFrames;
    int frame = 0;
    int last = 0;
    int leftAt = 0;
    while (launcher->LiveCount() > 0 && frame < 120) {
        Frame();
        ++frame;
        // Out of the beam once no hit's knockback holds it in place.
        if (frame >= 30 && !leftAt && !leaves->IsKnockback()) {
            leaves->transform().SetPosition({5, 0, 8});
            leftAt = frame;
        }
        if (const int hits = Hits(stays, *launcher); hits > last) {
            tickFrames.push_back(frame);
            last = hits;
        }
    }
    ASSERT_GE(tickFrames.size(), 8u);
    EXPECT_LE(tickFrames.size(), 10u);
    EXPECT_GE(tickFrames[0], 6);  // the first tick a tick time after placing
    for (std::size_t i = 1; i < tickFrames.size(); ++i)
        EXPECT_EQ(tickFrames[i] - tickFrames[i - 1], tickFrames[1] - tickFrames[0]);
    const int leftAfter = static_cast<int>(
        std::count_if(tickFrames.begin(), tickFrames.end(), [leftAt](int f) { return f <= leftAt; }));
    EXPECT_EQ(Hits(leaves, *launcher), leftAfter);
}

TEST_F(LingeringAreaTest, BeamFollowsTheCharacter) {
    auto* launcher = MakeLauncher<SinglePlaySkillPulseCannon>(kPulseCannon);
    launcher->Active();
    SinglePlayPulseCannon* beam = Live<SinglePlayPulseCannon>().at(0);
    player_->transform().SetPosition({2, 0, 3});
    player_->prevMoveDir = {-1, 0, 0};
    Frame();
    EXPECT_EQ(beam->transform().Position(), (Vector3{1.75f, 0.5f, 3}));
    const Vector3 forward = beam->transform().Forward();
    EXPECT_NEAR(forward.x, -1, 1e-4f);
    EXPECT_NEAR(forward.z, 0, 1e-4f);
}

TEST_F(LingeringAreaTest, AquaWaveSkipsTargetsNearerThanItsMinimumRange) {
    auto* launcher = MakeLauncher<SinglePlaySkillAquaWave>(kAquaWave, 3);
    SpawnMob({1.5f, 0, 0});
    launcher->Active();
    Frames(40);
    EXPECT_TRUE(Live<SinglePlayAquaWave>().empty());
    EXPECT_TRUE(Live<SinglePlayAquaWaveTornado>().empty());
}

// The wave flies over everything and lands as a tornado, which hurts every mob in it on its tick
// and pulls the normal ones in but not a boss, and keeps working after the launcher is cleared.
TEST_F(LingeringAreaTest, TornadoHurtsAndPullsAndOutlivesTheLauncher) {
    auto* launcher = MakeLauncher<SinglePlaySkillAquaWave>(kAquaWave);
    Mob* boss = SpawnMob({4, 0, 0}, "boss");
    Mob* normal = SpawnMob({4, 0, 1.3f}, "normal", false);
    Mob* passedOver = SpawnMob({1.5f, 0, 0}, "normal", false);
    launcher->Active();
    ASSERT_TRUE(RunUntil([&] { return !Live<SinglePlayAquaWaveTornado>().empty(); }, 60));
    SinglePlayAquaWaveTornado* tornado = Live<SinglePlayAquaWaveTornado>()[0];
    const Vector3 centre = tornado->transform().Position();
    EXPECT_NEAR(centre.x, 4, 1e-3f);
    EXPECT_FLOAT_EQ(centre.y, 0.5f);
    EXPECT_EQ(launcher->LiveCount(), 0u);
    launcher->ClearProc();
    const float normalFrom = FlatDistance(normal->transform().Position(), centre);
    Frames(60);
    EXPECT_TRUE(tornado->gameObject().ActiveSelf());
    EXPECT_GE(Hits(boss, *launcher), 1);
    EXPECT_GE(Hits(normal, *launcher), 1);
    EXPECT_EQ(Hits(passedOver, *launcher), 0);
    EXPECT_LT(FlatDistance(normal->transform().Position(), centre), normalFrom - 0.3f);
    EXPECT_LT(boss->transform().Position().z, 1e-3f);  // not drawn towards the normal mob's side
    ASSERT_TRUE(RunUntil([&] { return !tornado->gameObject().ActiveSelf(); }, 180));
    EXPECT_EQ(Take(SinglePlayAquaWave::kTornadoKey, 2).size(), 2u);
}

// A bubble that meets a mob on its way bursts there; the burst hurts the mobs it touches.
TEST_F(LingeringAreaTest, BubbleBurstsOnTheFirstMobItMeets) {
    auto* launcher = MakeLauncher<SinglePlaySkillWaterBubble>(kWaterBubble);
    launcher->animationCurve = platform::AnimationCurve();  // a flat lob
    Mob* target = SpawnMob({5, 0, 0});
    Mob* inTheWay = SpawnMob({2, 0, 0}, "normal", false);
    launcher->Active();
    ASSERT_TRUE(RunUntil([&] { return !Live<SinglePlayBubbleExplosion>().empty(); }, 60));
    const SinglePlayBubbleExplosion* burst = Live<SinglePlayBubbleExplosion>()[0];
    EXPECT_LT(burst->transform().Position().x, 2);
    Frames(30);
    EXPECT_EQ(launcher->LiveCount(), 0u);
    EXPECT_EQ(Hits(inTheWay, *launcher), 1);
    EXPECT_EQ(Hits(target, *launcher), 0);
    EXPECT_TRUE(Live<SinglePlayBubbleExplosion>().empty());
}

TEST_F(LingeringAreaTest, BubbleWithNothingInTheWayBurstsAtItsTarget) {
    auto* launcher = MakeLauncher<SinglePlaySkillWaterBubble>(kWaterBubble);
    Mob* target = SpawnMob({5, 0, 0});
    launcher->Active();
    ASSERT_TRUE(RunUntil([&] { return !Live<SinglePlayBubbleExplosion>().empty(); }, 60));
    EXPECT_GT(Live<SinglePlayBubbleExplosion>()[0]->transform().Position().x, 4);
    Frames(30);
    EXPECT_EQ(Hits(target, *launcher), 1);
}

}  // namespace
}  // namespace tqv::test
