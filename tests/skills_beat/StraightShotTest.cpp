// The wind shot and the hell fire fired at the character's beat into lines of mobs: how many mobs
// each shot hurts, how many shots a volley spends, and the way back to the pool.
#include "BeatFixture.h"
#include "battle/SinglePlayGoldBox.h"
#include "platform/Physics.h"
#include "skills/player/beat/SinglePlayHellFire.h"
#include "skills/player/beat/SinglePlaySkillHellFire.h"
#include "skills/player/beat/SinglePlaySkillWindShot.h"
#include "skills/player/beat/SinglePlayWindShot.h"

namespace tqv::test {
namespace {

using platform::Vector3;

// Fires wind shots and hell fires through real physics steps and counts what they do. One table
// sends a single shot down a row of four mobs and compares the hits on each, another counts the
// distinct shots of a volley of five as its target lives, dies or is absent, and a last test
// compares the directions of shots fired after a target's death. Active puts the first shot in
// flight at once and later shots come as frames run, so whatever is changed between Active and the
// first Frame affects only the shots after the first.
class StraightShotTest : public BeatFixture {
protected:
    // The shots meet this box in the physics step, so it needs the gold box layer and a place.
    // With radius 0.4 at x 1.5 it spans 1.1 to 1.9, in front of the first mob's centre at 2.5.
    SinglePlayGoldBox* SpawnGoldBox(Vector3 at) {
        platform::GameObject* object = platform::GameObject::Create("GoldBox");
        object->SetTag("Cube");
        object->SetLayer(BattleLayer::GoldBox);
        object->transform().SetPosition(at);
        object->AddComponent<platform::SphereCollider>()->radius = 0.4f;
        auto* box = object->AddComponent<SinglePlayGoldBox>();
        box->playManager = manager_;
        return box;
    }
};

// The hits list needs one entry for each of the four mobs, because the test indexes it by the
// mob's place in the line.
struct LineCase {
    const char* name;
    int skillId;
    bool goldBoxFirst;
    std::vector<int> hits;  // per mob, nearest first
};

class ShotThroughLineTest : public StraightShotTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(ShotThroughLineTest, HurtsTheMobsItPasses) {
    const LineCase& c = GetParam();
    // The two arms give pointers to different launcher classes, which have no common type of their
    // own; casting one to the base lets the other convert to it.
    BeatLauncher* launcher =
        c.skillId == kWindShot ? static_cast<BeatLauncher*>(MakeLauncher<SinglePlaySkillWindShot>(c.skillId))
                               : MakeLauncher<SinglePlaySkillHellFire>(c.skillId);
    if (c.goldBoxFirst)
        SpawnGoldBox({1.5f, 0, 0});
    std::vector<Mob*> line;
    for (float x : {2.5f, 3.5f, 4.5f, 5.5f})
        line.push_back(SpawnMob({x, 0, 0}));
    launcher->Active();
    // Without this check the wait below would succeed at once if nothing had been fired.
    ASSERT_EQ(launcher->LiveCount(), 1u);
    ASSERT_TRUE(RunUntil([&] { return launcher->LiveCount() == 0; }, 120));
    for (std::size_t i = 0; i < line.size(); ++i)
        EXPECT_EQ(Hits(line[i], *launcher), c.hits[i]) << "mob " << i;
}

// The wind shot spends its three hits on the mobs at 2.5, 3.5 and 4.5 and never reaches 5.5. With
// the box in front, the box takes the first hit, so only 2.5 and 3.5 are hurt.
INSTANTIATE_TEST_SUITE_P(
    Shots, ShotThroughLineTest,
    ::testing::Values(LineCase{"WindShotIsUsedUpAtItsThirdHit", kWindShot, false, {1, 1, 1, 0}},
                      LineCase{"GoldBoxCountsAsAWindShotHit", kWindShot, true, {1, 1, 0, 0}},
                      LineCase{"HellFireBurnsThroughEveryMob", kHellFire, false, {1, 1, 1, 1}},
                      LineCase{"GoldBoxStopsTheHellFire", kHellFire, true, {0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

struct VolleyCase {
    const char* name;
    int skillId;
    bool targetDiesAfterFirstShot;
    bool anyTarget;
    std::size_t shots;
};

class VolleyTest : public StraightShotTest, public ::testing::WithParamInterface<VolleyCase> {};

// Shots are counted as distinct objects, so the number is right only while no pooled projectile is
// fired twice within the run.
TEST_P(VolleyTest, SpendsShotsWhileItFindsTargets) {
    const VolleyCase& c = GetParam();
    BeatLauncher* launcher =
        c.skillId == kWindShot
            ? static_cast<BeatLauncher*>(MakeLauncher<SinglePlaySkillWindShot>(c.skillId, 5))
            : MakeLauncher<SinglePlaySkillHellFire>(c.skillId, 5);
    Mob* target = c.anyTarget ? SpawnMob({6, 0, 3}) : nullptr;
    std::set<Projectile*> fired;
    launcher->Active();
    for (int frame = 0; frame < 70; ++frame) {
        // The target dies only once a shot is live, so the first shot is always aimed at a living
        // mob and the launcher has to decide about the rest.
        if (target && c.targetDiesAfterFirstShot && launcher->LiveCount() > 0)
            target->isDie = true;
        // Collected before the frame runs, so the shot fired by Active is recorded before a step
        // could end it.
        for (Projectile* shot : Live<Projectile>())
            fired.insert(shot);
        Frame();
    }
    EXPECT_EQ(fired.size(), c.shots);
}

// The last two rows differ in whether a target ever existed: after a death the hell fire still has
// a point to fire at, without a mob it never gets one.
INSTANTIATE_TEST_SUITE_P(
    Shots, VolleyTest,
    ::testing::Values(VolleyCase{"WindShotVolleyOfFive", kWindShot, false, true, 5},
                      VolleyCase{"WindShotStopsWhenItsTargetHasDied", kWindShot, true, true, 1},
                      VolleyCase{"HellFireKeepsFiringAtTheLastPoint", kHellFire, true, true, 5},
                      VolleyCase{"HellFireWithoutTargetFiresNothing", kHellFire, false, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StraightShotTest, HellFireShotsAfterTheTargetDiedFlyToItsLastPoint) {
    auto* hellFire = MakeLauncher<SinglePlaySkillHellFire>(kHellFire, 3);
    Mob* target = SpawnMob({0, 0, 6});
    hellFire->Active();
    // No frame has run yet, so the second and third shots are fired with the target already dead.
    target->isDie = true;
    // A vector keeps the order of firing, so the first entry is the shot aimed while the target
    // lived and serves as the reference below.
    std::vector<SinglePlayHellFire*> shots;
    for (int frame = 0; frame < 20; ++frame) {
        for (auto* shot : Live<SinglePlayHellFire>())
            if (std::find(shots.begin(), shots.end(), shot) == shots.end())
                shots.push_back(shot);
        Frame();
    }
    ASSERT_EQ(shots.size(), 3u);
    // The character is not moved during the test, so equal directions on the ground plane mean the
    // same aim point.
    for (const SinglePlayHellFire* shot : shots) {
        EXPECT_NEAR(shot->dir.x, shots[0]->dir.x, 1e-5f);
        EXPECT_NEAR(shot->dir.z, shots[0]->dir.z, 1e-5f);
    }
}

}  // namespace
}  // namespace tqv::test
