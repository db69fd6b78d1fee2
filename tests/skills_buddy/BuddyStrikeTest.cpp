// The buddy strikes: the chain fan's angles and aim, a chain's reach, pause and return, hits on
// the way out and back, bad chain data, and where scratches and hammers land.
#include <algorithm>
#include <cmath>

#include "BuddySkillFixture.h"
#include "platform/EngineLog.h"
#include "skills/buddy/BuddyChainThrust.h"
#include "skills/buddy/BuddySkillChainThrust.h"
#include "skills/buddy/BuddySkillFireScratch.h"
#include "skills/buddy/BuddySkillHammerSmash.h"

namespace tqv::test {
namespace {

using platform::Vector3;

constexpr int kChainThrust = 1;
constexpr int kFireScratch = 2;
constexpr int kHammerSmash = 3;

float SignedAngle(Vector3 from, Vector3 to) {
    return std::atan2(Vector3::Cross(from, to).y, Vector3::Dot(from, to)) * 180.0f / 3.14159265f;
}

class BuddyStrikeTest : public BuddySkillFixture {
protected:
    std::vector<BuddyChainThrust*> Chains() const {
        std::vector<BuddyChainThrust*> chains;
        for (platform::GameObject* object : Active("BuddyChainThrust"))
            chains.push_back(object->GetComponent<BuddyChainThrust>());
        return chains;
    }
};

TEST_F(BuddyStrikeTest, ImmediateFanAlternatesAroundTheTarget) {
    auto* skill = MakeBuddySkill<BuddySkillChainThrust>(kChainThrust);
    ASSERT_NE(skill, nullptr);
    skill->count = 3;
    skill->fanAngle = 45;
    skill->delay = 0;
    SpawnMob({-3, 0, 0});
    Attack();
    std::vector<float> angles;
    for (const BuddyChainThrust* chain : Chains())
        angles.push_back(SignedAngle({-1, 0, 0}, chain->dir));
    ASSERT_EQ(angles.size(), 3u);
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[0], -15, 0.01f);
    EXPECT_NEAR(angles[1], 0, 0.01f);
    EXPECT_NEAR(angles[2], 15, 0.01f);
    EXPECT_FLOAT_EQ(BuddySkillChainThrust::FanOffset(1, 15), -BuddySkillChainThrust::FanOffset(2, 15));
}

// With a delay the fan follows the buddy's last move direction, without one it points at the target.
TEST_F(BuddyStrikeTest, DelayedFanFollowsTheMoveDirectionImmediateFanTheTarget) {
    struct Case {
        float delay;
        Vector3 middle;
    };
    const Vector3 target{-2, 0, -2};
    for (const Case& c : {Case{0.1f, {-1, 0, 0}}, Case{0, target.Normalized()}}) {
        SCOPED_TRACE(c.delay);
        auto* skill = MakeBuddySkill<BuddySkillChainThrust>(kChainThrust);
        skill->count = 1;
        skill->delay = c.delay;
        Mob* mob = SpawnMob(target);
        Attack();
        const auto chains = Chains();
        ASSERT_EQ(chains.size(), 1u);
        EXPECT_NEAR(SignedAngle(c.middle, chains[0]->dir), 0, 0.01f);
        buddy_->ClearSkill();
        mob->Destroy();
        manager_->singlePlayMobs.clear();
    }
}

TEST_F(BuddyStrikeTest, ChainReachesItsRangePausesAndComesBack) {
    auto* skill = MakeBuddySkill<BuddySkillChainThrust>(kChainThrust);
    skill->count = 1;
    skill->delay = 0;
    SpawnMob({-3, 0, 0});
    Attack();
    const auto chains = Chains();
    ASSERT_EQ(chains.size(), 1u);
    float reach = 0;
    int frames = 0;
    while (skill->LiveCount() > 0 && frames++ < 300) {
        Frames(1);
        reach = std::max(reach, Vector3::Distance(chains[0]->transform().Position(), {}));
        // The chain line runs from the head to the buddy.
        EXPECT_EQ(chains[0]->linePoints[1], buddy_->transform().Position() + chains[0]->lineOffset);
    }
    EXPECT_NEAR(reach, skill->Range(), 0.35f);
    EXPECT_EQ(skill->LiveCount(), 0u) << "the chain never came back";
    EXPECT_EQ(ActiveCount("BuddyChainThrust"), 0);
}

TEST_F(BuddyStrikeTest, ChainHitsAMobOnTheWayOutAndBack) {
    auto* skill = MakeBuddySkill<BuddySkillChainThrust>(kChainThrust);
    skill->count = 1;
    skill->delay = 0;
    skill->knockback = 0;  // the mob stays in the chain's path
    Mob* mob = SpawnMob({-1.75f, 0, 0});
    const float hp = mob->CurHp();
    Attack();
    Seconds(2);
    EXPECT_FLOAT_EQ(hp - mob->CurHp(), 2 * skill->Damage());
}

TEST_F(BuddyStrikeTest, ChainWithZeroDurationOrSizeIsLoggedAndEndsAtOnce) {
    for (const bool zeroSize : {false, true}) {
        SCOPED_TRACE(zeroSize);
        auto* skill = MakeBuddySkill<BuddySkillChainThrust>(kChainThrust);
        skill->delay = 0;
        (zeroSize ? skill->size : skill->duration) = 0;
        Mob* mob = SpawnMob({-2, 0, 0});
        const float hp = mob->CurHp();
        platform::LogCapture log;
        Attack();
        Frames(2);
        EXPECT_TRUE(log.Contains("BuddyChainThrust"));
        EXPECT_EQ(skill->LiveCount(), 0u);
        EXPECT_EQ(ActiveCount("BuddyChainThrust"), 0);
        EXPECT_FLOAT_EQ(mob->CurHp(), hp);
        mob->Destroy();
        manager_->singlePlayMobs.clear();
    }
}

// Placed at reach toward the target; the scratch raised and laid flat, the hammer upright.
TEST_F(BuddyStrikeTest, StrikesLandAtReachTowardTheTarget) {
    struct Case {
        int skillId;
        const char* key;
        float height;
        float pitch;
    };
    const Vector3 toTarget{-0.6f, 0, -0.8f};
    // Degrees from the world's left axis, taken the far way round for a target at negative z.
    const float yaw = 360 - std::acos(0.6f) * 180.0f / 3.14159265f;
    for (const Case& c :
         {Case{kFireScratch, "BuddyFireScratch", 0.5f, -90}, Case{kHammerSmash, "BuddyHammerSmash", 0, 0}}) {
        SCOPED_TRACE(c.key);
        MakeBuddySkill<BuddyLauncher>(c.skillId);
        Mob* mob = SpawnMob(toTarget * 1.2f);
        Attack();
        const auto strikes = Active(c.key);
        ASSERT_EQ(strikes.size(), 1u);
        const Vector3 at = strikes[0]->transform().Position();
        const Vector3 expected = toTarget * Skill()->Range() + Vector3{0, c.height, 0};
        EXPECT_NEAR(Vector3::Distance(at, expected), 0, 1e-4f);
        EXPECT_LT(platform::Quaternion::Angle(strikes[0]->transform().Rotation(),
                                              platform::Quaternion::Euler({c.pitch, yaw, 0})),
                  0.1f);
        EXPECT_EQ(strikes[0]->transform().LocalScale().x, Skill()->Size());
        Seconds(1);
        buddy_->ClearSkill();
        mob->Destroy();
        manager_->singlePlayMobs.clear();
    }
}

// Scratches keep coming while the target stands; a search that comes up empty ends the volley.
TEST_F(BuddyStrikeTest, ScratchVolleyEndsWhenTheTargetSearchComesUpEmpty) {
    for (const bool searchEmpty : {false, true}) {
        SCOPED_TRACE(searchEmpty);
        auto* skill = MakeBuddySkill<BuddySkillFireScratch>(kFireScratch);
        skill->count = 3;
        Mob* mob = SpawnMob({-1, 0, 0});
        Attack();
        if (searchEmpty) {
            mob->isDie = true;
            buddy_->canAtk = true;
        }
        Frames(15);  // past two scratch delays, within the first scratch's life
        EXPECT_EQ(skill->LiveCount(), searchEmpty ? 1u : 3u);
        Seconds(1);
        mob->isDie = false;
        mob->Destroy();
        manager_->singlePlayMobs.clear();
    }
}

}  // namespace
}  // namespace tqv::test
