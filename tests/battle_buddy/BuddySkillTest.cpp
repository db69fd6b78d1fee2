// The buddy skill base: Init from the shipped skill rows, its damage formula, levels and ClearProc.
#include <limits>

#include "BattleBuddyFixture.h"
#include "battle/Buddy.h"
#include "framework/ObjectPoolManager.h"
#include "platform/EngineLog.h"

namespace tqv::test {
namespace {

// Each test takes a skill from the pool and inits it directly; only the damage test gives it an
// owning buddy.
class BuddySkillTest : public BattleBuddyFixture {
protected:
    static RecordingBuddySkill* TakeSkill(int id) {
        platform::GameObject* object =
            ObjectPoolManager::Instance().Get("IngameRes", SkillRow(id).TemplateKey);
        return object ? object->GetComponent<RecordingBuddySkill>() : nullptr;
    }
    Buddy* MakeOwner(int buddyId, int level) {
        // The row is copied so that its skill ids can be emptied without touching the shared
        // table: Init then finds no skill to take, and the one under test stays the only one. Each
        // call replaces the copy made for the previous owner.
        owner_ = std::make_unique<BuddyData>(BuddyRow(buddyId));
        owner_->SkillIds.clear();
        auto* buddy = platform::GameObject::Create("Buddy")->AddComponent<Buddy>();
        // Disabled before Init, because the buddy is wanted only as a source of damage and not as
        // a unit that acts in the scene.
        buddy->SetEnabled(false);
        buddy->Init(*owner_, level, nullptr, nullptr);
        return buddy;
    }

private:
    std::unique_ptr<BuddyData> owner_;
};

TEST_F(BuddySkillTest, InitCopiesEveryShippedRowAtLevelOne) {
    for (const BuddySkillData& row : DataManager::Instance()->BuddySkill().All()) {
        SCOPED_TRACE(row.Id);
        RecordingBuddySkill* skill = TakeSkill(row.Id);
        ASSERT_NE(skill, nullptr);
        // A stale level, as a reused object could carry; Init has to bring it back to 1.
        skill->level = 7;
        skill->Init(nullptr, row.Id);
        // Compares addresses: the skill refers to the table's own row, not to a copy of it.
        EXPECT_EQ(skill->skillData, &row);
        EXPECT_EQ(skill->SkillId(), row.Id);
        EXPECT_EQ(skill->Level(), 1);
        EXPECT_EQ(skill->damage, row.Damage);
        EXPECT_EQ(skill->Count(), static_cast<float>(row.Count));
        EXPECT_EQ(skill->Duration(), row.Duration);
        EXPECT_EQ(skill->Size(), row.Size);
        EXPECT_EQ(skill->Stun(), row.Stun);
        EXPECT_EQ(skill->Knockback(), row.Knockback);
        EXPECT_EQ(skill->Angle(), row.Angle);
        EXPECT_EQ(skill->Range(), row.Range);
        EXPECT_EQ(skill->resets, 1);
        // The counter starts at the largest float and not at the skill's own cooltime; ClearProc
        // is what brings it down to that value.
        EXPECT_EQ(skill->CurCooltime(), std::numeric_limits<float>::max());

        skill->ClearProc();
        EXPECT_EQ(skill->CurCooltime(), skill->Cooltime());
    }
}

TEST_F(BuddySkillTest, MissingRowIsLoggedAndLeavesTheStatsAtZero) {
    platform::LogCapture log;
    RecordingBuddySkill* skill = TakeSkill(1);
    skill->Init(nullptr, 9999);
    EXPECT_TRUE(log.Contains("BuddySkillData 9999"));
    EXPECT_EQ(skill->skillData, nullptr);
    EXPECT_EQ(skill->Range(), 0);
    EXPECT_EQ(skill->Damage(), 0);
}

TEST_F(BuddySkillTest, DamageIsTheRowFactorTimesTheBuddysDamageTimesTheLevel) {
    struct Case {
        int buddyId;
        int buddyLevel;
        int skillId;
        int levelUps;
    };
    // Worked case {1, 5, 4, 2}: buddy level 5 adds DamageAdd four times to the base, two level-ups
    // bring the skill to level 3, so the result is row damage x (base + 4 x add) x 3, after 3
    // resets.
    const Case cases[] = {{1, 1, 4, 0}, {1, 5, 4, 2}, {2, 3, 1, 1}, {3, 10, 6, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.buddyId) + "/" + std::to_string(c.skillId));
        Buddy* buddy = MakeOwner(c.buddyId, c.buddyLevel);
        RecordingBuddySkill* skill = TakeSkill(c.skillId);
        skill->Init(buddy, c.skillId);
        for (int i = 0; i < c.levelUps; ++i)
            skill->Levelup(1);
        const BuddyData& row = BuddyRow(c.buddyId);
        const float buddyDamage = row.BaseDamage + row.DamageAdd * static_cast<float>(c.buddyLevel - 1);
        EXPECT_FLOAT_EQ(buddy->Damage(), buddyDamage);
        EXPECT_FLOAT_EQ(skill->Damage(),
                        SkillRow(c.skillId).Damage * buddyDamage * static_cast<float>(1 + c.levelUps));
        EXPECT_EQ(skill->resets, 1 + c.levelUps);
    }
}

}  // namespace
}  // namespace tqv::test
