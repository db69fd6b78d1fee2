#pragma once
// Static queries over the skill table, in table order.
#include <vector>

#include "data/SkillData.h"

namespace tqv {

class Skill {
public:
    static std::vector<const SkillData*> AllAttackSkills();
    static std::vector<const SkillData*> AllPassiveSkills();
    static std::vector<const SkillData*> AllBreakThroughSkills();
    static std::vector<const SkillData*> AllEtcSkills();
    static const SkillData* GoldSkillData();
    static std::vector<const SkillData*> GetPreSkills(const SkillData& breakThrough);
    static const SkillData* GetBreakThroughSkill(const SkillData& skill);
    static bool IsPassiveSkill(const SkillData& skill);
    static bool IsEtcSkill(const SkillData& skill);
    static bool IsActiveSkill(const SkillData& skill);
    static bool IsBaseAttackSkill(const SkillData& skill);
    static bool IsAttackSkill(const SkillData& skill);
    static bool IsBreakThroughSkill(const SkillData& skill);
};

}  // namespace tqv
