// Every shipped buddy with its skill: a mob in front takes the skill's damage unchanged by the
// character's stats, the run's damage total of the buddy grows by the same, and clearing the skill
// returns every projectile to the pool.
#include <cmath>
#include <span>

#include "BuddySkillFixture.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

class BuddyHitTest : public BuddySkillFixture {
protected:
    void SetUp() override {
        BuddySkillFixture::SetUp();
        // A character's hit would crit and double here; a buddy's must not.
        StatManager::Instance().damage *= 2;
        StatManager::Instance().criticalChance = 100;
    }
    static std::span<const BuddyData> Buddies() { return DataManager::Instance()->Buddy().All(); }
};

TEST_F(BuddyHitTest, EveryShippedBuddyHitsAMobInFrontWithItsSkillsDamage) {
    ASSERT_FALSE(Buddies().empty());
    for (const BuddyData& row : Buddies()) {
        SCOPED_TRACE(row.Id);
        ASSERT_FALSE(row.SkillIds.empty());
        MakeBuddy(row, 3);
        BuddySkill* skill = Skill();
        ASSERT_NE(skill, nullptr) << SkillRow(row.SkillIds.front()).TemplateKey << " is not registered";
        Mob* mob = SpawnMob({-1.5f, 0, 0});
        const float hp = mob->CurHp();
        Attack();
        ASSERT_EQ(buddy_->GetTarget(), mob);
        Seconds(2);
        const float dealt = hp - mob->CurHp();
        const float hits = dealt / skill->Damage();
        EXPECT_GE(hits, 1);
        EXPECT_NEAR(hits, std::round(hits), 1e-3f)
            << dealt << " is not a whole number of " << skill->Damage();
        EXPECT_NEAR(Dealt(), dealt, 1e-3f * dealt);

        mob->Destroy();
        manager_->singlePlayMobs.clear();
        manager_->buddyDmgs.clear();
    }
}

// The hit stuns for the row's knockback; the row's stun is read by no kind.
TEST_F(BuddyHitTest, TheStunOfAHitIsTheSkillsKnockback) {
    struct Case {
        float stun;
        float knockback;
        bool stunned;
    };
    for (const Case& c : {Case{0, 0.4f, true}, Case{5, 0, false}}) {
        SCOPED_TRACE(c.knockback);
        MakeBuddy(*BuddyOf(4));  // single bolts
        Skill()->count = 1;
        Skill()->stun = c.stun;
        Skill()->knockback = c.knockback;
        Mob* mob = SpawnMob({-1.5f, 0, 0});
        const float hp = mob->CurHp();
        Attack();
        ASSERT_TRUE(platform::Engine::RunUntil([&] { return mob->CurHp() < hp; }, 60, kFrame));
        EXPECT_EQ(mob->IsStun(), c.stunned);
        Seconds(1);
        mob->Destroy();
        manager_->singlePlayMobs.clear();
    }
}

TEST_F(BuddyHitTest, ClearingTheSkillReturnsEveryProjectileOnce) {
    platform::LogCapture log;
    for (const BuddyData& row : Buddies()) {
        SCOPED_TRACE(row.Id);
        MakeBuddy(row);
        auto* skill = dynamic_cast<BuddyLauncher*>(Skill());
        ASSERT_NE(skill, nullptr);
        Mob* mob = SpawnMob({-1.2f, 0, 0});
        Attack();
        ASSERT_GT(skill->LiveCount(), 0u);
        buddy_->ClearSkill();
        EXPECT_EQ(skill->LiveCount(), 0u);
        // The rest of the volley, if any, ends by itself; a second clear finds nothing left.
        mob->Destroy();
        manager_->singlePlayMobs.clear();
        Seconds(2);
        buddy_->ClearSkill();
        EXPECT_EQ(skill->LiveCount(), 0u);
    }
    for (const char* key : kProjectileKeys)
        EXPECT_EQ(ActiveCount(key), 0) << key;
    EXPECT_FALSE(log.Contains("already pooled"));
}

}  // namespace
}  // namespace tqv::test
