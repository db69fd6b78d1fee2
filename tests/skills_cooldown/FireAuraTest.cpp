// The two fire auras on the shipped tables and templates: the tick timeline, who is hit, the
// aura remade at every level-up, the fire wave's growing slow and the way back to the pool.
#include <vector>

#include "CooldownFixture.h"
#include "platform/NavMesh.h"
#include "platform/Physics.h"
#include "skills/player/cooldown/FireAura.h"
#include "skills/player/cooldown/SinglePlaySkillBlazeWave.h"
#include "skills/player/cooldown/SinglePlaySkillFireWave.h"

namespace tqv::test {
namespace {

using platform::Vector3;

constexpr int kBlazeWave = 6;  // Range 2 (+0.25 a level), Duration 1 (-0.05 a level)
constexpr int kFireWave = 44;

class FireAuraTest : public CooldownFixture {
protected:
    static platform::Collider& VolumeOf(Mob& mob) {
        return *mob.gameObject().GetComponent<platform::Collider>();
    }

    // Frames (counted from 1) of count frames of dt on which the skill dealt damage.
    std::vector<int> HitFrames(int skillId, int count, float dt) {
        std::vector<int> frames;
        for (int frame = 1; frame <= count; ++frame) {
            const float before = Dealt(skillId);
            Frame(dt);
            if (Dealt(skillId) > before)
                frames.push_back(frame);
        }
        return frames;
    }
};

TEST_F(FireAuraTest, AFrameEitherTicksOrCountsAndTheRemainderCarriesOver) {
    auto* skill = MakeLauncher<SinglePlaySkillBlazeWave>(kBlazeWave);
    Mob* mob = SpawnMob({0, 0, -40});  // far from the aura: its contacts come from the test
    Frame(0.3f);                       // the aura is made on the first step and counts at once
    ASSERT_NE(skill->Aura(), nullptr);
    skill->Aura()->OnTriggerEnter(VolumeOf(*mob));
    // 0.3 | 0.6 0.9 1.2 tick(0.2) 0.5 0.8 1.1 tick(0.1) 0.4 0.7: the 5th and 9th frames of the aura.
    EXPECT_EQ(HitFrames(kBlazeWave, 10, 0.3f), (std::vector<int>{4, 8}));
}

TEST_F(FireAuraTest, OnlyMobsInsideAtATickAreHitAndADeadOneIsDroppedAtTheNextTick) {
    auto* skill = MakeLauncher<SinglePlaySkillBlazeWave>(kBlazeWave);
    Mob* stays = SpawnMob({0, 0, -40});
    Mob* passes = SpawnMob({1, 0, -40});
    Mob* dies = SpawnMob({2, 0, -40});
    Frame(0.5f);
    FireAura* aura = skill->Aura();
    aura->OnTriggerEnter(VolumeOf(*stays));
    aura->OnTriggerEnter(VolumeOf(*dies));
    aura->OnTriggerEnter(VolumeOf(*passes));
    aura->OnTriggerExit(VolumeOf(*passes));  // walked through between two ticks
    const float hp = passes->CurHp();
    dies->Suicide();
    EXPECT_EQ(aura->MobsInRange(), 2u);
    Frames(2, 0.5f);  // one tick
    EXPECT_EQ(aura->MobsInRange(), 1u);
    EXPECT_LT(stays->CurHp(), stays->GetHealth());
    EXPECT_FLOAT_EQ(passes->CurHp(), hp);
}

TEST_F(FireAuraTest, LevelupRemovesTheAuraAndTheNextStepMakesOneWithTheNewRange) {
    auto* skill = MakeLauncher<SinglePlaySkillBlazeWave>(kBlazeWave);
    Frame();
    FireAura* first = skill->Aura();
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform().LocalScale().x, 2);
    Frames(20);
    skill->Levelup(1);
    EXPECT_EQ(skill->Aura(), nullptr);
    EXPECT_FALSE(first->gameObject().ActiveSelf());
    Frame();
    ASSERT_NE(skill->Aura(), nullptr);
    EXPECT_FLOAT_EQ(skill->Aura()->transform().LocalScale().x, 2.25f);
    EXPECT_FLOAT_EQ(skill->Aura()->curTicTime, kFrame);  // counting from 0 since its first step
}

TEST_F(FireAuraTest, AuraFollowsTheCharacterAndTicksWhileTheStageIsCleared) {
    auto* skill = MakeLauncher<SinglePlaySkillBlazeWave>(kBlazeWave);
    Mob* mob = SpawnMob({0, 0, -40});
    Frame();
    skill->Aura()->OnTriggerEnter(VolumeOf(*mob));
    manager_->isStageClear = true;
    player_->transform().SetPosition({3, 0, 1});
    EXPECT_FALSE(HitFrames(kBlazeWave, 70, kFrame).empty());
    EXPECT_EQ(skill->Aura()->transform().Position(), (Vector3{3, 0, 1}));
}

TEST_F(FireAuraTest, EveryNewFireWaveRaisesTheSlowAndASlowedMobNeverWalksBackwards) {
    auto* skill = MakeLauncher<SinglePlaySkillFireWave>(kFireWave);
    auto& slows = Stats().SkillSlows();
    Frame();
    ASSERT_TRUE(slows.contains(kFireWave));
    EXPECT_FLOAT_EQ(slows[kFireWave].rate, 100);
    EXPECT_FLOAT_EQ(slows[kFireWave].duration, 1);
    const float expected[] = {0.5f, 1.0f, 1.5f};
    for (float slow : expected) {
        SCOPED_TRACE(slow);
        EXPECT_FLOAT_EQ(slows[kFireWave].slow, slow);
        skill->ResetSkill();  // what every level-up does
        Frame();
    }

    Mob* mob = SpawnMob({0, 0, -40});
    skill->Aura()->OnTriggerEnter(VolumeOf(*mob));
    Frames(60);
    EXPECT_TRUE(mob->IsSlow());
    EXPECT_GE(mob->gameObject().GetComponent<platform::NavMeshAgent>()->speed, 0);
}

TEST_F(FireAuraTest, ClearReturnsTheAuraAndItsDieCallbacksGoWithIt) {
    auto* skill = MakeLauncher<SinglePlaySkillFireWave>(kFireWave);
    Mob* mob = SpawnMob({0, 0, -40});
    Frame();
    FireAura* aura = skill->Aura();
    aura->OnTriggerEnter(VolumeOf(*mob));
    EXPECT_EQ(mob->dieCallback.ListenerCount(), 1);
    skill->ClearProc();
    EXPECT_EQ(skill->Aura(), nullptr);
    EXPECT_FALSE(aura->gameObject().ActiveSelf());
    EXPECT_EQ(mob->dieCallback.ListenerCount(), 0);
    EXPECT_EQ(ObjectPoolManager::Instance().Get("IngameRes", SinglePlaySkillFireWave::kAuraKey),
              &aura->gameObject());
}

}  // namespace
}  // namespace tqv::test
