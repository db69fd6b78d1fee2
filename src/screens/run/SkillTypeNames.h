#pragma once
// The skill type strings of the skill-choice card and the owned-skill slot, and the display type
// of a skill record: "bt" for an attack or base attack of a single level, "attack" for the other
// attacks and base attacks, "passive" for everything else.
#include <string>

#include "data/SkillData.h"

namespace tqv::skilltype {

inline constexpr const char* kBaseAttack = "baseAttack";
inline constexpr const char* kAttack = "attack";
inline constexpr const char* kPassive = "passive";
inline constexpr const char* kBreakThrough = "bt";
inline constexpr const char* kEtc = "etc";

inline bool IsAttackOrBase(const SkillData& skill) {
    return skill.SkillType == kAttack || skill.SkillType == kBaseAttack;
}

inline std::string DisplayType(const SkillData& skill) {
    if (IsAttackOrBase(skill))
        return skill.MaxLevel == 1 ? kBreakThrough : kAttack;
    return kPassive;
}

}  // namespace tqv::skilltype
