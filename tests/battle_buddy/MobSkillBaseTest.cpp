// The mob skill base: its subscription to the owner's death, taken from the pool as the mob does.
#include "BattleBuddyFixture.h"
#include "framework/ObjectPoolManager.h"

namespace tqv::test {
namespace {

// A mob's death reaches its skills only through dieCallback, so the tests raise that callback and
// read the mobs recorded in cancelled.
class MobSkillBaseTest : public BattleBuddyFixture {
protected:
    void SetUp() override {
        BattleBuddyFixture::SetUp();
        MakeRun();
    }
    static RecordingMobSkill* TakeSkill() {
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", kTestSkillTemplate);
        return object ? object->GetComponent<RecordingMobSkill>() : nullptr;
    }
    // What Mob::Die raises: the callback once with the mob, then cleared.
    static void Die(Mob* mob) {
        mob->isDie = true;
        mob->dieCallback.Invoke(mob);
        mob->dieCallback.RemoveAllListeners();
    }
};

TEST_F(MobSkillBaseTest, OwnerDeathCancelsTheSkillOnceWithTheMob) {
    Mob* mob = AddMob({1, 0, 0});
    RecordingMobSkill* skill = TakeSkill();
    ASSERT_NE(skill, nullptr);
    skill->Init(mob);
    EXPECT_EQ(skill->Owner(), mob);
    EXPECT_FALSE(skill->IsRunning());

    mob->dieCallback.Invoke(mob);
    mob->dieCallback.Invoke(mob);  // a callback list that is never cleared still cancels once
    // Comparing the whole vector checks both that there was one cancel and that it was given the
    // right mob.
    EXPECT_EQ(skill->cancelled, std::vector<Mob*>{mob});
}

TEST_F(MobSkillBaseTest, SecondInitMovesTheSubscriptionToTheNewOwner) {
    Mob* first = AddMob({1, 0, 0});
    Mob* second = AddMob({2, 0, 0});
    RecordingMobSkill* skill = TakeSkill();
    skill->Init(first);
    skill->Init(second);
    // Init has to leave the first owner before joining the second; otherwise the death of a mob
    // that no longer owns the skill would cancel it.
    EXPECT_EQ(first->dieCallback.ListenerCount(), 0);

    Die(first);
    EXPECT_TRUE(skill->cancelled.empty());
    Die(second);
    EXPECT_EQ(skill->cancelled, std::vector<Mob*>{second});
}

TEST_F(MobSkillBaseTest, SkillsSharingAnOwnerAreEachCancelledOnce) {
    Mob* mob = AddMob({1, 0, 0});
    RecordingMobSkill* fireball = TakeSkill();
    RecordingMobSkill* poison = TakeSkill();
    fireball->Init(mob);
    poison->Init(mob);
    // Both skills listen on one callback, so handling the first must not make the call miss the
    // second.
    Die(mob);
    EXPECT_EQ(fireball->cancelled.size(), 1u);
    EXPECT_EQ(poison->cancelled.size(), 1u);
}

TEST_F(MobSkillBaseTest, DestroyedSkillLeavesItsOwnersCallback) {
    Mob* mob = AddMob({1, 0, 0});
    RecordingMobSkill* skill = TakeSkill();
    skill->Init(mob);
    platform::Destroy(&skill->gameObject());
    // Gives the destroy a frame to take effect before the listeners are counted; one left behind
    // would be called on a skill that is gone.
    Frames(1);
    EXPECT_EQ(mob->dieCallback.ListenerCount(), 0);
    Die(mob);  // nothing left to call
}

TEST_F(MobSkillBaseTest, InitWithoutOwnerSubscribesNothing) {
    RecordingMobSkill* skill = TakeSkill();
    // A null owner is accepted: there is no callback to join, and nothing is cancelled.
    skill->Init(nullptr);
    EXPECT_EQ(skill->Owner(), nullptr);
    EXPECT_TRUE(skill->cancelled.empty());
}

}  // namespace
}  // namespace tqv::test
