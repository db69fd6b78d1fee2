#pragma once
// Table look-ups the units need about skills: rows, types, catalogues in table order, and the
// effective cooldown, range and angle of an owned skill (level row combined with the stat manager).
#include <string>
#include <vector>

#include "data/SkillData.h"
#include "data/SkillLevelData.h"

namespace tqv {

class PlayerSkill;

namespace unit_rules {

const SkillData* SkillRow(int id);
const SkillLevelData* SkillLevelRow(int skillId, int level);
const SkillLevelData* SkillLevelRowById(int id);
bool IsBreakThrough(const SkillData& row);
bool IsActiveType(const std::string& type);
// Catalogues: attack and passive rows whose MaxLevel is not 1; rows with pre-skills; etc rows.
std::vector<const SkillData*> AttackRows();
std::vector<const SkillData*> PassiveRows();
std::vector<const SkillData*> BreakThroughRows();
std::vector<const SkillData*> EtcRows();
// The first break-through row listing the row among its pre-skills, or none.
const SkillData* BreakThroughOf(const SkillData& row);
// The rows whose id is among the break-through's pre-skills, in table order.
std::vector<const SkillData*> PreSkillRows(const SkillData& breakThrough);

// The owned skill's row (its own, else the table's), its type and its effective stats.
const SkillData* RowOf(const PlayerSkill& skill);
std::string TypeOf(const PlayerSkill& skill);
float EffectiveCooltime(const PlayerSkill& skill);
float EffectiveRange(const PlayerSkill& skill);
float Angle(const PlayerSkill& skill);

}  // namespace unit_rules
}  // namespace tqv
