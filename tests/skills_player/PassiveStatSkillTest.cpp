// The passive stat skills, created from the pool under their records' template keys as the
// battle core creates them: learning and each level-up move one in-run stat to the current
// level's value.
#include <cmath>

#include "PlayerSkillFixture.h"
#include "battle/PlayerSkill.h"
#include "battle/Skill.h"

namespace tqv::test {
namespace {

class PassiveStatSkillTest : public PlayerSkillFixture {
protected:
    // Init at level 1 already applies the first value, so the stat has moved by the time this
    // returns. Looking up the component by its base type lets one helper serve every passive. The
    // result is null if the record, the template or its component is missing.
    PlayerSkill* Learn(int skillId) {
        const SkillData* record = Skill::Find(skillId);
        if (!record)
            return nullptr;
        platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", record->TemplateKey);
        PlayerSkill* skill = object ? object->GetComponent<PlayerSkill>() : nullptr;
        if (skill)
            skill->Init(player_, skillId, 1);
        return skill;
    }
};

TEST_F(PassiveStatSkillTest, EachLevelMovesItsStatToThatLevelsValue) {
    struct Case {
        int skillId;
        // A pointer to member, so one loop can read and write a different stat for each case.
        float StatManager::*stat;
        float start;
        // Minus one is for the cooldown factor, which shrinks as the level rises: 1 - 0.05 = 0.95
        // at level 1.
        float sign;
        float values[3];  // the shipped level rows' damage values, levels 1 to 3
    };
    const Case cases[] = {
        {51, &StatManager::InHPUpRate, 1, 1, {0.1f, 0.2f, 0.3f}},
        {52, &StatManager::InExpRange, 0, 1, {0.25f, 0.5f, 0.75f}},
        {53, &StatManager::InHealthRegen, 0, 1, {0.01f, 0.02f, 0.03f}},
        {54, &StatManager::InSkillSizeRate, 1, 1, {0.1f, 0.2f, 0.3f}},
        {55, &StatManager::InSpeed, 0, 1, {0.3f, 0.6f, 0.9f}},
        {56, &StatManager::InCooltimeRate, 1, -1, {0.05f, 0.1f, 0.15f}},
        {57, &StatManager::InRangeRate, 1, 1, {0.1f, 0.2f, 0.3f}},
        {58, &StatManager::InCCDurationRate, 1, 1, {0.2f, 0.4f, 0.6f}},
        {59, &StatManager::InAtkUpRate, 1, 1, {0.1f, 0.2f, 0.3f}},
        {60, &StatManager::InKnockbackRate, 1, 1, {0.2f, 0.4f, 0.6f}},
        {61, &StatManager::InDefenseRate, 0, 1, {0.04f, 0.08f, 0.12f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skillId);
        StatManager& stats = Stats();
        stats.*c.stat = c.start;
        PlayerSkill* skill = Learn(c.skillId);
        ASSERT_NE(skill, nullptr);
        EXPECT_TRUE(skill->IsPassiveSkill());
        EXPECT_NEAR(stats.*c.stat, c.start + c.sign * c.values[0], 1e-5f);
        for (int level = 2; level <= 3; ++level) {
            skill->Levelup(1);
            EXPECT_EQ(skill->Level(), level);
            // The row values are totals, not steps. Skill 57 at level 3 gives 1 + 0.3 = 1.3;
            // adding every level's value would give 1.6.
            EXPECT_NEAR(stats.*c.stat, c.start + c.sign * c.values[level - 1], 1e-5f);
        }
    }
}

TEST_F(PassiveStatSkillTest, FailedLevelupAppliesNothing) {
    PlayerSkill* skill = Learn(56);
    // Four level-ups from level 1 reach level 5, the last row. The one after it finds no row and
    // must leave both level and stat as they are.
    for (int level = 2; level <= 5; ++level)
        skill->Levelup(1);
    const float atLast = Stats().InCooltimeRate;
    skill->Levelup(1);
    EXPECT_EQ(skill->Level(), 5);
    EXPECT_FLOAT_EQ(Stats().InCooltimeRate, atLast);
}

TEST_F(PassiveStatSkillTest, TwoPassivesOnOneStatAddUp) {
    PlayerSkill* first = Learn(57);
    first->Levelup(1);
    // A second instance at level 1 beside the first at level 2. Each adds its own share, 0.2 and
    // 0.1, so a passive must not overwrite the stat with its own total.
    Learn(57);
    EXPECT_NEAR(Stats().InRangeRate, 1 + 0.2f + 0.1f, 1e-5f);
}

TEST_F(PassiveStatSkillTest, HealthWithoutMaxHealthLeavesHpAlone) {
    // With a max health of zero the share of health would be 0 / 0, which is NaN, and NaN would
    // then spread through every later HP sum.
    Stats().health = 0;
    player_->curHp = 0;
    Learn(51);
    EXPECT_TRUE(std::isfinite(player_->curHp));
    EXPECT_FLOAT_EQ(player_->curHp, 0);
}

}  // namespace
}  // namespace tqv::test
