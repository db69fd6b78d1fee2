#pragma once
// Static queries over the skill table, in table order: what kind a record is, the catalogue lists
// and the break-through relations. Every list is built again at each call.
//
// The lists that feed the level-up offers (AllAttackSkills, AllPassiveSkills, AllBaseAttackSkills,
// AllBreakThroughSkills and their unions) leave out records whose template is not registered, so a
// run never offers a skill it cannot build. The singular lists, GetAllBySkillType and the relations
// keep every record.
#include <string>
#include <vector>

#include "data/SkillData.h"

namespace tqv {

class Skill {
public:
    using List = std::vector<const SkillData*>;

    static constexpr int HP_SKILL_DATA_ID = 98;
    static constexpr int GOLD_SKILL_DATA_ID = 99;
    static constexpr const char* baseAttackSkillType = "baseAttack";
    static constexpr const char* attackSkillType = "attack";
    static constexpr const char* passiveSkillType = "passive";
    static constexpr const char* etcSkillType = "etc";
    static constexpr int AttackSkillScoreMax = 90;

    static bool IsBaseAttackSkill(const SkillData& skill);
    static bool IsBaseAttackSkill(const std::string& skillType);
    static bool IsAttackSkill(const SkillData& skill);
    static bool IsAttackSkill(const std::string& skillType);
    static bool IsPassiveSkill(const SkillData& skill);
    static bool IsPassiveSkill(const std::string& skillType);
    // False for an id without a record.
    static bool IsPassiveSkill(int skillId);
    static bool IsEtcSkill(const SkillData& skill);
    static bool IsEtcSkill(const std::string& skillType);
    static bool IsActiveSkill(const SkillData& skill);
    // False for an id without a record.
    static bool IsActiveSkill(int skillId);
    static bool IsBreakThroughSkill(const SkillData& skill);
    static bool IsHp(const SkillData& skill);
    static bool IsGold(const SkillData& skill);
    // A template of the record's TemplateKey is registered.
    static bool IsBuilt(const SkillData& skill);

    static const SkillData* Find(int skillId);
    static const SkillData* GetSkillData(int skillId);
    // None when the table lacks the "etc" record.
    static const SkillData* GoldSkillData();
    static const SkillData* HpSkillData();

    static List AllEtcSkills();
    static List AllAttackSkill();
    static List AllPassiveSkill();
    static List AllBaseAttackSkill();
    static List AllAttackSkills();
    static List AllPassiveSkills();
    static List AllBaseAttackSkills();
    static List AllBreakThroughSkills();
    static List AllActiveSkills();
    static List AllAttackAndPassiveSkills();
    static List AllSkills();
    static List GetAllBySkillType(const std::string& skillType);

    static List GetPreSkills(const SkillData& breakThroughSkillData);
    static List GetBreakThroughSkills(int preSkillId);
    static const SkillData* GetBreakThroughSkill(int preSkillId);
    static const SkillData* GetBreakThroughSkill(const SkillData& preSkillData);
    // For each owned record in order, every break-through record listing it as a pre-skill.
    static List AllBreakThroughSkill(const List& hasSkills);
};

}  // namespace tqv
