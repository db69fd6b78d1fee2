// The fireball in a run: shots at the character's target, hits through the physics step, the
// volley's end and the end of the run.
#include "RunFixture.h"

namespace tqv::test {
namespace {

class FireballRunTest : public RunFixture {
protected:
    // A shot lands the fireball's damage scaled by the character's attack.
    float Hit() const { return fireball_->Damage() * StatManager::Instance().Damage(); }
};

// The unit fires the fireball at its own attack beat once a target is in range.
TEST_F(FireballRunTest, BeatShotHitsTheMobOnceThroughThePhysicsStep) {
    Mob* mob = SpawnMob({3, 0, 0});
    const float hp = mob->CurHp();
    ASSERT_TRUE(Beat());
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return Dealt() > 0; }, 60, kFrame));
    EXPECT_FLOAT_EQ(Dealt(), Hit());
    EXPECT_FLOAT_EQ(mob->CurHp(), hp - Hit());
}

TEST_F(FireballRunTest, TwoMobsInTheWayTakeOneHit) {
    Mob* first = SpawnMob({3, 0, 0});
    Mob* second = SpawnMob({3, 0, 0.2f});
    const float hp = first->CurHp() + second->CurHp();
    ASSERT_TRUE(Beat());
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return Dealt() > 0; }, 60, kFrame));
    Frames(2);
    EXPECT_FLOAT_EQ(Dealt(), Hit());
    EXPECT_FLOAT_EQ(first->CurHp() + second->CurHp(), hp - Hit());
}

TEST_F(FireballRunTest, VolleyStopsWhenItsOnlyTargetHasDied) {
    Stats().skillCountUps[kRunFireball] = 2;  // three shots a beat
    Mob* mob = SpawnMob({6, 0, 0});
    ASSERT_TRUE(Beat());
    ASSERT_EQ(fireball_->LiveCount(), 1u);
    mob->isDie = true;
    Frames(30);  // past two more shot delays
    EXPECT_EQ(fireball_->LiveCount(), 1u);
    EXPECT_FLOAT_EQ(Dealt(), 0);
}

TEST_F(FireballRunTest, EndOfRunClearsFlyingMissiles) {
    SpawnMob({6, 0, 0});
    ASSERT_TRUE(Beat());
    ASSERT_EQ(fireball_->LiveCount(), 1u);
    unit_->RemoveAllSkill();
    EXPECT_EQ(fireball_->LiveCount(), 0u);
    Frames(20);
    EXPECT_FLOAT_EQ(Dealt(), 0);
}

}  // namespace
}  // namespace tqv::test
