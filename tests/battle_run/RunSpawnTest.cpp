/*
 * Checks how mobs enter, move about and leave a run, and what the manager picks from them. Most
 * tests start from StartQuietRun, place mobs with FieldMob or ask for them through ReserveMob,
 * then step frames and look at the manager's lists. Several replace the visible ground with a
 * fixed rectangle or move the camera, so that spawn points, visibility and targets can be worked
 * out by hand. Emptying the mob list stands for the death of every mob, which is how the boss and
 * challenge tests move on. The last test leaves the timeline running and compares two runs from
 * one seed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "RunFixture.h"
#include "battle/IngameMap.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayMobSkill.h"
#include "packets/RequestPackets/GameEnd.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Random.h"

namespace tqv::test {
namespace {

using STATE = PlayManager::STATE;

class RunSpawnTest : public RunFixture {
protected:
    // The visible ground: x in [-5, 5], z in [-4, 6], centre (0, 0, 1).
    static void SetScreen(PlayManager& manager) {
        // These fields are overwritten directly and last until the manager works them out from the
        // camera again, as it does in SinglePlayer_OnMove.
        manager.screenLeftBottom = {-5, 0, -4};
        manager.screenRightBottom = {5, 0, -4};
        manager.screenRightTop = {5, 0, 6};
        manager.screenLeftTop = {-5, 0, 6};
        manager.screenCenter = {0, 0, 1};
    }
};

// A field with live mobs and a queue of queued ones; spawned is how many of the queue must be let
// in by a single frame.
struct QueueCase {
    std::string name;
    int live;
    int queued;
    bool bossOnField;
    int spawned;
};

void PrintTo(const QueueCase& c, std::ostream* out) {
    *out << c.name;
}

class SpawnQueueTest : public RunSpawnTest, public ::testing::WithParamInterface<QueueCase> {};

TEST_P(SpawnQueueTest, LetsQueuedMobsInOnlyBelowTheLiveLimitAndWithoutABoss) {
    const QueueCase& c = GetParam();
    PlayManager& manager = StartQuietRun();
    for (int i = 0; i < c.live; ++i)
        FieldMob(manager, i == 0 && c.bossOnField ? "boss" : "normal");
    // FieldMob goes past the spawn code, so the flag that goes with a boss has to be raised by
    // hand.
    manager._existBoss = c.bossOnField;
    // The ids alternate 1, 2, 1, 2, so a queue that lost its order would not compare equal below.
    for (int i = 0; i < c.queued; ++i)
        manager.ReserveMob(1 + i % 2, "normal", 1.1f, 1, 1);
    // Copied before the frame, because that step takes entries off the front. With 295 live and 10
    // queued, five enter and the copy's last five must be what is left.
    const std::vector<PlayManager::ReservedSpawn> queue = manager.ReservedSpawns();

    Frames(1);
    EXPECT_EQ(static_cast<int>(manager.GetMobs().size()) - c.live, c.spawned);
    const std::vector<PlayManager::ReservedSpawn> left(queue.begin() + c.spawned, queue.end());
    EXPECT_EQ(manager.ReservedSpawns(), left) << "the rest wait in order";
    EXPECT_LE(static_cast<int>(manager.GetMobs().size()), std::max(c.live, manager.MaxSpawnMobCount));
}

// The limit is 300 live mobs: from 295 there is room for five of ten, at 300 for none, and a boss
// keeps the queue shut even with the field almost empty.
INSTANTIATE_TEST_SUITE_P(Limits, SpawnQueueTest,
                         ::testing::Values(QueueCase{"EmptyField", 0, 7, false, 7},
                                           QueueCase{"FiveBelowTheLimit", 295, 10, false, 5},
                                           QueueCase{"AtTheLimit", 300, 4, false, 0},
                                           QueueCase{"BossOnTheField", 1, 6, true, 0}),
                         [](const ::testing::TestParamInfo<QueueCase>& info) { return info.param.name; });

TEST_F(RunSpawnTest, ElitesAndBossesNeverWaitAndABossHoldsTheTimelineUntilItIsGone) {
    PlayManager& manager = StartQuietRun();
    // The timeline must be running here, or the check that a boss stops it would prove nothing.
    manager.GetChapterSequencer()->TimeResume();
    for (int i = 0; i < 300; ++i)
        FieldMob(manager, "normal");
    manager.ReserveMob(2, "elite", 1.1f, 1, 1);
    // No frame has passed, so the elite entered inside ReserveMob itself, as mob 301 on a field
    // already at the limit of 300.
    EXPECT_EQ(manager.GetMobs().size(), 301u);
    EXPECT_TRUE(manager.ReservedSpawns().empty());

    manager.GetMobs().clear();
    manager.ReserveMob(13, "boss", 1, 2, 3);
    ASSERT_EQ(manager.GetMobs().size(), 1u);
    const Mob* boss = manager.GetMobs().front();
    EXPECT_EQ(boss->mobType, "boss");
    // The boss appears at the origin and not at a random point on the edge.
    EXPECT_EQ(boss->transform().Position(), (platform::Vector3{0, 0, 0}));
    EXPECT_TRUE(manager._existBoss);
    EXPECT_TRUE(manager.GetChapterSequencer()->IsTimePaused());
    EXPECT_EQ(screens_.top.calls.back(), "FeverOff");

    // An ordinary mob is queued behind the boss to show later that it was held back and not lost.
    manager.ReserveMob(1, "normal", 1.1f, 1, 1);
    Frames(5);
    EXPECT_EQ(manager.GetMobs().size(), 1u) << "nothing enters while the boss lives";
    manager.GetMobs().clear();
    // The frames let the manager notice that the boss is gone, resume the timeline and open the
    // queue.
    Frames(2);
    EXPECT_FALSE(manager._existBoss);
    EXPECT_FALSE(manager.GetChapterSequencer()->IsTimePaused());
    EXPECT_EQ(screens_.top.calls.back(), "FeverOn");
    // At least one and not exactly one, because the resumed timeline may add mobs of its own.
    EXPECT_GE(manager.GetMobs().size(), 1u) << "the queue drains again";
}

TEST_F(RunSpawnTest, AMobWithoutATableRowSpawnsNothing) {
    PlayManager& manager = StartQuietRun();
    for (const char* type : {"normal", "elite", "boss"})
        manager.SpawnMob(999999, type, 1, 1, {});
    EXPECT_TRUE(manager.GetMobs().empty());
    // A boss that was not found must not raise the flag either, since a living boss holds both the
    // queue and the timeline.
    EXPECT_FALSE(manager._existBoss);
}

// Distance from the point to the edge of the visible rectangle (negative inside).
float OutsideBy(const platform::Vector3& p) {
    // For each axis the larger of the two differences is the distance past the nearer side. The
    // point (5.5, 0, 1) gives dx 0.5 and dz -5, so the result is 0.5; the centre gives -5. Past a
    // corner this is the larger axis distance and not the diagonal.
    const float dx = std::max(-5 - p.x, p.x - 5);
    const float dz = std::max(-4 - p.z, p.z - 6);
    return std::max(dx, dz);
}

TEST_F(RunSpawnTest, SpawnPointsLieOnTheScaledEdgeOfTheVisibleGround) {
    PlayManager& manager = StartQuietRun();
    SetScreen(manager);
    // The points are random, so each bound is tried on 200 draws.
    for (int i = 0; i < 200; ++i) {
        // Scale 0 shrinks the rectangle to its centre at z = 1, so what remains is the random
        // scatter of up to 0.3 on each axis.
        const platform::Vector3 centre = manager.GetRandomSpawnPosition(0);
        EXPECT_LE(std::abs(centre.x), 0.3f);
        EXPECT_LE(std::abs(centre.z - 1), 0.3f);
        // Scale 1 is the edge itself, so a point may lie up to the same 0.3 inside or outside it;
        // the extra 0.01 covers rounding.
        const platform::Vector3 edge = manager.GetRandomSpawnPosition(1);
        EXPECT_LE(std::abs(OutsideBy(edge)), 0.31f) << edge.x << "," << edge.z;
        // Scale 1.1 moves a side from 5 to 5.5 away from the centre, so a point is 0.5 outside.
        // Scatter can take 0.3 from that, which still leaves 0.2, above the bound of 0.1.
        const platform::Vector3 outside = manager.GetRandomSpawnPosition(1.1f);
        EXPECT_GT(OutsideBy(outside), 0.1f) << outside.x << "," << outside.z;
    }
}

TEST_F(RunSpawnTest, APointOutsideTheMapsSpawnAreaFallsBackAroundThePlayer) {
    PlayManager& manager = StartQuietRun();
    SetScreen(manager);
    // All five points move together, so the rectangle keeps its shape and lies around x = 100,
    // beyond the map's spawn area.
    for (platform::Vector3* p : {&manager.screenLeftBottom, &manager.screenRightBottom,
                                 &manager.screenRightTop, &manager.screenLeftTop, &manager.screenCenter})
        p->x += 100;
    const platform::Vector3 player = manager.MyPlayer()->transform().Position();
    for (int i = 0; i < 50; ++i) {
        const platform::Vector3 p = manager.GetRandomSpawnPosition(1);
        // The fallback is a ring 8 to 11 units from the player, measured on the ground; the bounds
        // add 0.01 for rounding. The height is fixed at 0.5.
        const float d = std::hypot(p.x - player.x, p.z - player.z);
        EXPECT_GE(d, 7.99f);
        EXPECT_LE(d, 11.01f);
        EXPECT_EQ(p.y, 0.5f);
    }
}

struct VisibleCase {
    std::string name;
    platform::Vector3 at;
    bool visible;
};

void PrintTo(const VisibleCase& c, std::ostream* out) {
    *out << c.name;
}

class VisibilityTest : public RunSpawnTest, public ::testing::WithParamInterface<VisibleCase> {};

TEST_P(VisibilityTest, ComparesXAndHeightWithTheScreensGroundPoints) {
    PlayManager& manager = StartQuietRun();
    SetScreen(manager);
    platform::GameObject* object = platform::GameObject::Create("probe");
    object->transform().SetPosition(GetParam().at);
    EXPECT_EQ(manager.IsVisible(*object), GetParam().visible);
}

// The rectangle ends at x = 5 and has a margin of 1, so 5.9 is visible and 6.1 is not. Depth plays
// no part, which is why z = 40 passes, while a height of 1.5 is too far above ground points at
// height 0.
INSTANTIATE_TEST_SUITE_P(Points, VisibilityTest,
                         ::testing::Values(VisibleCase{"Centre", {0, 0, 1}, true},
                                           VisibleCase{"WithinTheMarginRight", {5.9f, 0, 0}, true},
                                           VisibleCase{"BeyondTheRight", {6.1f, 0, 0}, false},
                                           VisibleCase{"BeyondTheLeft", {-6.1f, 0, 0}, false},
                                           VisibleCase{"FarBeyondTheTopInZ", {0, 0, 40}, true},
                                           VisibleCase{"High", {0, 1.5f, 0}, false}),
                         [](const ::testing::TestParamInfo<VisibleCase>& info) { return info.param.name; });

TEST_F(RunSpawnTest, MovingRecyclesAtMostTenHiddenOrdinaryMobs) {
    PlayManager& manager = StartQuietRun();
    std::vector<Mob*> hidden;
    // Twelve hidden mobs are two more than one pass may move, and x = 50 is far outside the
    // rectangle that ends at 5.
    for (int i = 0; i < 12; ++i)
        hidden.push_back(FieldMob(manager, "normal", {50, 0, 0}));
    Mob* elite = FieldMob(manager, "elite", {50, 0, 0});
    Mob* boss = FieldMob(manager, "boss", {50, 0, 0});
    SetScreen(manager);
    // Movement adds up between calls, so it starts from zero here: the first 0.5 stays below one
    // unit and the second reaches it.
    manager.lastMoveDistance = 0;
    manager.SinglePlayer_OnMove(0.5f);
    EXPECT_EQ(hidden[0]->transform().Position().x, 50) << "below one unit of movement nothing happens";
    manager.SinglePlayer_OnMove(0.5f);
    int moved = 0;
    // Each comparison adds 1 for a mob that has left x = 50, so the sum counts the recycled mobs.
    for (Mob* mob : hidden)
        moved += mob->transform().Position().x != 50;
    EXPECT_EQ(moved, 10);
    // The elite and the boss stand at the same hidden spot, so only their kind can have kept them
    // there.
    EXPECT_EQ(elite->transform().Position().x, 50);
    EXPECT_EQ(boss->transform().Position().x, 50);
}

// A dead mob's skill that still has hazards for `frames` more steps.
class LingeringSkill : public SinglePlayMobSkill {
public:
    // Each Proc uses up one step, and the skill counts as running while some are left.
    explicit LingeringSkill(int frames) : left(frames) {}
    void Proc() override { --left; }
    bool IsRunning() const override { return left > 0; }
    int left;
};

TEST_F(RunSpawnTest, DeadMobsSkillsAreSteppedUntilTheyStopRunningThenDropped) {
    PlayManager& manager = StartQuietRun();
    platform::GameObject* holder = platform::GameObject::Create("skills");
    auto* shortSkill = holder->AddComponent<LingeringSkill>(1);
    auto* longSkill = holder->AddComponent<LingeringSkill>(3);
    manager.AddMobSkill(shortSkill);
    manager.AddMobSkill(longSkill);
    Frames(1);
    // The short skill used its only step in this frame and was dropped in the same frame, while
    // the long one still has two steps to go.
    EXPECT_EQ(manager.singlePlayDieMobSkills, (std::vector<SinglePlayMobSkill*>{longSkill}));
    Frames(5);
    EXPECT_TRUE(manager.singlePlayDieMobSkills.empty());
    // Five more frames were stepped but only two were needed. A value of exactly 0 shows that Proc
    // was not called again after the skill stopped; otherwise it would be -3.
    EXPECT_EQ(longSkill->left, 0);
}

TEST_F(RunSpawnTest, ChallengeStepsBringTheirBossesInTurnThenEndWithoutAReport) {
    PlayManager& manager = StartRun("Challenge", 1);
    EXPECT_EQ(manager.GetIngameMap()->gameObject().Name(), "StageMap_Arena");
    EXPECT_EQ(manager.nextBossSpawnTime, 5);

    // The boss ids expected at each step; the second step brings two bosses together, and the
    // order in the list matters.
    const std::vector<std::vector<int>> steps = {{13}, {10, 11}, {16}};
    for (std::size_t step = 0; step < steps.size(); ++step) {
        ASSERT_TRUE(platform::Engine::RunUntil([&manager] { return manager._existBoss; }, 1200)) << step;
        std::vector<int> ids;
        for (const Mob* mob : manager.GetMobs()) {
            EXPECT_EQ(mob->mobType, "boss");
            ids.push_back(mob->mobData->Id);
        }
        EXPECT_EQ(ids, steps[step]);
        // Taken with the boss alive and compared exactly after 30 frames, since even one tick of
        // the clock would change it.
        const float clock = manager.curChallengeTime;
        Frames(30);
        EXPECT_EQ(manager.curChallengeTime, clock) << "a living boss holds the challenge clock";
        // Emptying the list ends the step, and a single frame must be enough to count it.
        manager.GetMobs().clear();
        Frames(1);
        EXPECT_EQ(manager.curChallengeStep, static_cast<int>(step) + 1);
    }
    // The first boss was due at 5, and the two later steps each add 8, which gives 21. Finishing
    // the last step adds nothing.
    EXPECT_EQ(manager.nextBossSpawnTime, 5 + 8 + 8);
    Frames(2);
    EXPECT_EQ(manager.state, STATE::Result);
    // By now the run ended about one second ago, too early for the result screen. The next 80
    // frames bring it to some 2.3 s, past the delay.
    Frames(60);
    EXPECT_FALSE(screens_.result.open);
    Frames(80);
    EXPECT_TRUE(screens_.result.open) << "2 s of game time after the end";
    for (std::size_t i = 0; i < PostQueued(); ++i)
        EXPECT_FALSE(Posted<RequestPackets::GameEnd>(i)) << "challenge mode reports nothing";
}

// The screen's corners seen from above the player, on the map's floor (its top at height 0).
TEST_F(RunSpawnTest, ScreenGroundPointsAreWhereTheCornerRaysMeetTheFloor) {
    PlayManager& manager = StartQuietRun();
    platform::Camera* camera = platform::Camera::main();
    ASSERT_NE(camera, nullptr);
    // The camera hangs 10 units above the origin and looks straight down, so the visible ground is
    // a rectangle around the origin that simple trigonometry gives.
    camera->transform().SetPosition({0, 10, 0});
    camera->transform().SetEulerAngles({90, 0, 0});
    camera->fieldOfView = 60;
    // Reporting a move makes the manager work out its ground points again from the camera's new
    // position.
    manager.SinglePlayer_OnMove(1);

    EXPECT_NEAR(manager.screenCenter.x, 0, 0.01f);
    EXPECT_NEAR(manager.screenCenter.z, 0, 0.01f);
    EXPECT_NEAR(manager.screenCenter.y, 0, 0.01f);
    // Half of the 60 degree vertical view at height 10 gives 10 * tan(30°), about 5.77. The 1920
    // by 1080 screen widens that to about 10.26 in x.
    const float halfHeight = 10 * std::tan(30 * 3.14159265f / 180);
    const float halfWidth = halfHeight * 1920 / 1080;
    EXPECT_NEAR(manager.screenLeftBottom.x, -halfWidth, 0.05f);
    EXPECT_NEAR(manager.screenRightTop.x, halfWidth, 0.05f);
    EXPECT_NEAR(manager.screenRightTop.z, halfHeight, 0.05f);
    EXPECT_NEAR(manager.screenLeftBottom.z, -halfHeight, 0.05f);

    // Turned to face upwards, the camera has no floor in front of it, so the rays meet nothing.
    camera->transform().SetEulerAngles({-90, 0, 0});
    manager.SinglePlayer_OnMove(1);
    EXPECT_EQ(manager.screenCenter, (platform::Vector3{0, 0, 0})) << "no floor under a ray gives the origin";
}

TEST_F(RunSpawnTest, RandomTargetsComeFromTheMobsAndGoldBoxesAndTheOnScreenOnesFromWhatTheCameraSees) {
    PlayManager& manager = StartQuietRun();
    // With neither mobs nor boxes on the field, both calls return null.
    EXPECT_EQ(manager.GetRandomTarget(), nullptr);
    EXPECT_EQ(manager.GetRandomTargetInScreen(), nullptr);
    platform::Camera* camera = platform::Camera::main();
    camera->transform().SetPosition({0, 10, 0});
    camera->transform().SetEulerAngles({90, 0, 0});
    Mob* near = FieldMob(manager, "normal", {1, 0, 1});
    // Far to the side of a camera that looks down at the origin, this mob is a valid target but
    // not one on the screen.
    Mob* far = FieldMob(manager, "normal", {80, 0, 0});
    platform::GameObject* boxObject = platform::GameObject::Create("box");
    boxObject->transform().SetPosition({-1, 0, 0});
    manager.GetObjects().push_back(boxObject->AddComponent<SinglePlayGoldBox>());

    std::set<platform::Transform*> drawn, drawnInScreen;
    // With three candidates at most, 200 draws are practically certain to turn up each one.
    // Comparing whole sets also shows that nothing else was ever returned.
    for (int i = 0; i < 200; ++i) {
        drawn.insert(manager.GetRandomTarget());
        drawnInScreen.insert(manager.GetRandomTargetInScreen());
    }
    EXPECT_EQ(drawn, (std::set<platform::Transform*>{&near->transform(), &far->transform(),
                                                     &boxObject->transform()}));
    EXPECT_EQ(drawnInScreen, (std::set<platform::Transform*>{&near->transform(), &boxObject->transform()}));
}

TEST_F(RunSpawnTest, ARandomPlayerIsALivingOne) {
    PlayManager& manager = StartQuietRun();
    EXPECT_EQ(manager.GetRandomPlayer(), manager.MyPlayer());
    manager.MyPlayer()->isDie = true;
    // The run's only unit is dead, so there is nobody to choose and the result is null.
    EXPECT_EQ(manager.GetRandomPlayer(), nullptr);
}

// Two runs from the same seed place the same mobs at the same points.
TEST_F(RunSpawnTest, ASeededRunIsReproducible) {
    auto run = [this] {
        // The seed is set before the scene loads, so random draws made while the run starts are
        // repeated as well.
        platform::Random::Engine().Seed(4242);
        // StartRun and not StartQuietRun, because the mobs that the timeline brings in are what is
        // compared.
        PlayManager& manager = StartRun();
        Frames(180);
        std::vector<std::string> placed;
        for (const Mob* mob : manager.GetMobs()) {
            const platform::Vector3 p = mob->transform().Position();
            // The id and the ground position go into one string, so a mismatch is readable and a
            // change in order counts as a difference too.
            placed.push_back(std::to_string(mob->mobData->Id) + "@" + std::to_string(p.x) + "," +
                             std::to_string(p.z));
        }
        return placed;
    };
    const std::vector<std::string> first = run();
    const std::vector<std::string> second = run();
    // Without a minimum, two runs that placed no mobs at all would compare equal and pass.
    EXPECT_GE(first.size(), 10u);
    EXPECT_EQ(first, second);
}

}  // namespace
}  // namespace tqv::test
