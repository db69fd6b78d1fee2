// The buddy shots: a bolt hits one mob, a wind shot pierces up to its hit count and stops at a map
// cube, a bubble bursts at its spot or on the first mob it touches, and its splash hits each mob
// it begins to touch.
#include <cmath>

#include "BuddySkillFixture.h"
#include "platform/EngineLog.h"
#include "skills/buddy/BuddyBubbleExplosion.h"
#include "skills/buddy/BuddySkillSecondFire.h"
#include "skills/buddy/BuddySkillWaterBubble.h"
#include "skills/buddy/BuddySkillWindShot.h"
#include "skills/buddy/BuddyWindShot.h"

namespace tqv::test {
namespace {

using platform::Vector3;

constexpr int kSecondFire = 4;
constexpr int kWindShot = 5;
constexpr int kWaterBubble = 6;

class BuddyShotTest : public BuddySkillFixture {
protected:
    // Health lost by each mob, in hits of the skill to two decimals.
    std::vector<float> HitsTaken(const std::vector<Mob*>& mobs, const std::vector<float>& hp) const {
        std::vector<float> hits;
        for (std::size_t i = 0; i < mobs.size(); ++i)
            hits.push_back(std::round((hp[i] - mobs[i]->CurHp()) / Skill()->Damage() * 100) / 100);
        return hits;
    }
    std::vector<Mob*> SpawnLine(const std::vector<Vector3>& at, std::vector<float>& hp) {
        std::vector<Mob*> mobs;
        for (const Vector3& position : at) {
            mobs.push_back(SpawnMob(position));
            hp.push_back(mobs.back()->CurHp());
        }
        return mobs;
    }
};

TEST_F(BuddyShotTest, BoltThroughTwoMobsHitsOne) {
    auto* skill = MakeBuddySkill<BuddySkillSecondFire>(kSecondFire);
    ASSERT_NE(skill, nullptr);
    skill->count = 1;
    std::vector<float> hp;
    const auto mobs = SpawnLine({{-2, 0, 0}, {-2, 0, 0.1f}}, hp);
    Attack();
    Seconds(1.5f);
    const auto hits = HitsTaken(mobs, hp);
    EXPECT_FLOAT_EQ(hits[0] + hits[1], 1);
    EXPECT_EQ(skill->LiveCount(), 0u);
}

// A bolt ended by a contact in the physics step and then cleared before the skill's next step goes
// back to the pool once.
TEST_F(BuddyShotTest, BoltEndedByAContactAndThenClearedIsReturnedOnce) {
    auto* skill = MakeBuddySkill<BuddySkillSecondFire>(kSecondFire);
    skill->count = 1;
    std::vector<float> hp;
    const auto mobs = SpawnLine({{-2, 0, 0}}, hp);
    Attack();
    ASSERT_TRUE(platform::Engine::RunUntil([&] { return mobs[0]->CurHp() < hp[0]; }, 60, kFrame));
    platform::LogCapture log;
    buddy_->ClearSkill();
    EXPECT_FALSE(log.Contains("already pooled"));
    EXPECT_EQ(skill->LiveCount(), 0u);
    EXPECT_EQ(ActiveCount("BuddySecondFire"), 0);
}

TEST_F(BuddyShotTest, WindShotPiercesTwoMobsAndEndsOnTheThird) {
    auto* skill = MakeBuddySkill<BuddySkillWindShot>(kWindShot);
    ASSERT_NE(skill, nullptr);
    skill->count = 1;
    skill->knockback = 0;  // the mobs keep their places in the line
    std::vector<float> hp;
    const auto mobs = SpawnLine({{-1.5f, 0, 0}, {-2.7f, 0, 0}, {-3.9f, 0, 0}, {-5.1f, 0, 0}}, hp);
    Attack();
    Seconds(1.5f);
    EXPECT_EQ(HitsTaken(mobs, hp), (std::vector<float>{1, 1, 1, 0}));
}

TEST_F(BuddyShotTest, WindShotEndsOnAMapCube) {
    auto* skill = MakeBuddySkill<BuddySkillWindShot>(kWindShot);
    skill->count = 1;
    std::vector<float> hp;
    const auto mobs = SpawnLine({{-4, 0, 0}}, hp);
    auto* cube = platform::GameObject::Create("Cube");
    cube->SetTag("Cube");
    cube->transform().SetPosition({-2.5f, 0, 0});
    cube->AddComponent<platform::SphereCollider>()->radius = 0.5f;
    Attack();
    Frames(20);
    EXPECT_EQ(skill->LiveCount(), 0u);
    EXPECT_EQ(HitsTaken(mobs, hp), (std::vector<float>{0}));
}

TEST_F(BuddyShotTest, BubbleWhoseTargetDiedBurstsAtItsSpot) {
    auto* skill = MakeBuddySkill<BuddySkillWaterBubble>(kWaterBubble);
    skill->count = 1;
    const Vector3 spot{-3, 0, 0.5f};
    Mob* mob = SpawnMob(spot);
    Attack();
    mob->isDie = true;
    ASSERT_TRUE(platform::Engine::RunUntil([] { return ActiveCount(BuddyBubbleExplosion::kPoolKey) > 0; },
                                           120, kFrame));
    const Vector3 at = Active(BuddyBubbleExplosion::kPoolKey)[0]->transform().Position();
    EXPECT_NEAR(at.x, spot.x, 1e-3f);
    EXPECT_NEAR(at.z, spot.z, 1e-3f);
    EXPECT_FLOAT_EQ(at.y, BuddyBubbleExplosion::kHeight);
    EXPECT_EQ(skill->LiveCount(), 0u);
}

// A mob in the way bursts the bubble short of its spot; the splash hits it once while it stays.
TEST_F(BuddyShotTest, BubbleBurstsOnAMobInTheWayAndItsSplashHitsOnce) {
    auto* skill = MakeBuddySkill<BuddySkillWaterBubble>(kWaterBubble);
    skill->count = 1;
    skill->knockback = 0;
    std::vector<float> hp;
    const auto mobs = SpawnLine({{-4, 0, 0}}, hp);
    Frames(1);  // the buddy targets the far mob
    const auto near = SpawnLine({{-0.7f, 0, 0}}, hp);
    buddy_->StartAttack();
    ASSERT_TRUE(platform::Engine::RunUntil([] { return ActiveCount(BuddyBubbleExplosion::kPoolKey) > 0; },
                                           120, kFrame));
    EXPECT_GT(Active(BuddyBubbleExplosion::kPoolKey)[0]->transform().Position().x, -2);
    Seconds(1);
    EXPECT_EQ(HitsTaken({mobs[0], near[0]}, hp), (std::vector<float>{0, 1}));
    EXPECT_EQ(ActiveCount(BuddyBubbleExplosion::kPoolKey), 0);
}

// Leaving the splash and coming back within its life is a second contact, so a second hit.
TEST_F(BuddyShotTest, SplashHitsAMobAgainAfterItLeavesAndReenters) {
    auto* skill = MakeBuddySkill<BuddySkillWaterBubble>(kWaterBubble);
    skill->count = 1;
    skill->knockback = 0;
    std::vector<float> hp;
    const auto mobs = SpawnLine({{-2, 0, 0}}, hp);
    Attack();
    ASSERT_TRUE(platform::Engine::RunUntil([] { return ActiveCount(BuddyBubbleExplosion::kPoolKey) > 0; },
                                           120, kFrame));
    Frames(1);
    mobs[0]->transform().SetPosition({-2, 0, 5});
    Frames(1);
    mobs[0]->transform().SetPosition({-2, 0, 0});
    Frames(1);
    EXPECT_EQ(HitsTaken(mobs, hp), (std::vector<float>{2}));
}

}  // namespace
}  // namespace tqv::test
