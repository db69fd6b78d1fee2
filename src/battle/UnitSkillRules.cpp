/*
 * Answers questions about skills by joining the data tables with the stat manager's rates. The
 * single-row look-ups return a pointer to a table row, or null when there is no data manager or no
 * match, so callers must check it. The effective stats start from the level row of an owned skill
 * and then apply the rates; a missing row counts as zero there.
 */
#include "battle/UnitSkillRules.h"

#include <algorithm>

#include "battle/PlayerSkill.h"
#include "battle/Skill.h"
#include "battle/StatManager.h"
#include "data/DataManager.h"

namespace tqv::unit_rules {
namespace {

// Value is deduced from the fallback alone, so the float literals at the call sites matter: a
// fallback of 1 instead of 1.0f would turn a stored 0.8 into 0.
template <typename Map, typename Value>
Value Entry(const Map& map, int key, Value fallback) {
    const auto found = map.find(key);
    return found == map.end() ? fallback : found->second;
}

}  // namespace

const SkillData* SkillRow(int id) {
    const DataManager* data = DataManager::Instance();
    return data ? data->Skill().GetByDataId(id) : nullptr;
}

const SkillLevelData* SkillLevelRow(int skillId, int level) {
    const DataManager* data = DataManager::Instance();
    if (!data)
        return nullptr;
    // The key is the pair of skill and level, so the table is scanned; the first matching row
    // wins.
    for (const SkillLevelData& row : data->SkillLevel().All())
        if (row.SkillId == skillId && row.Level == level)
            return &row;
    return nullptr;
}

const SkillLevelData* SkillLevelRowById(int id) {
    const DataManager* data = DataManager::Instance();
    return data ? data->SkillLevel().GetByDataId(id) : nullptr;
}

bool IsBreakThrough(const SkillData& row) {
    return !row.PreSkills.empty();
}

bool IsActiveType(const std::string& type) {
    return type == "attack" || type == "baseAttack";
}

// The offer lists leave out records the run cannot build.
std::vector<const SkillData*> AttackRows() {
    return Skill::AllAttackSkills();
}
std::vector<const SkillData*> PassiveRows() {
    return Skill::AllPassiveSkills();
}
std::vector<const SkillData*> BreakThroughRows() {
    return Skill::AllBreakThroughSkills();
}
std::vector<const SkillData*> EtcRows() {
    return Skill::AllEtcSkills();
}

const SkillData* BreakThroughOf(const SkillData& row) {
    // Searches only the rows that BreakThroughRows offers, whereas PreSkillRows goes through the
    // whole skill table.
    for (const SkillData* breakThrough : BreakThroughRows())
        if (std::ranges::find(breakThrough->PreSkills, row.Id) != breakThrough->PreSkills.end())
            return breakThrough;
    return nullptr;
}

std::vector<const SkillData*> PreSkillRows(const SkillData& breakThrough) {
    std::vector<const SkillData*> rows;
    const DataManager* data = DataManager::Instance();
    if (!data)
        return rows;
    for (const SkillData& row : data->Skill().All())
        if (std::ranges::find(breakThrough.PreSkills, row.Id) != breakThrough.PreSkills.end())
            rows.push_back(&row);
    return rows;
}

const SkillData* RowOf(const PlayerSkill& skill) {
    return skill.skillData ? skill.skillData : SkillRow(skill.skillId);
}

std::string TypeOf(const PlayerSkill& skill) {
    const SkillData* row = RowOf(skill);
    return row ? row->SkillType : std::string();
}

float EffectiveCooltime(const PlayerSkill& skill) {
    // A level below 1 reads the row of level 1, so a skill that has no level yet still gets
    // values.
    const SkillLevelData* row = SkillLevelRow(skill.skillId, std::max(1, skill.level));
    const StatManager& stats = StatManager::Instance();
    const float cooltime = row ? row->Cooltime : 0;
    // All rates multiply: a row value of 10 with rates 0.9, 1 and 0.8 gives 7.2. A skill without
    // its own entry uses 1, which changes nothing.
    return cooltime * stats.cooltimeRate * stats.InCooltimeRate *
           Entry(stats.skillCooltimeDownRates, skill.skillId, 1.0f);
}

float EffectiveRange(const PlayerSkill& skill) {
    const SkillLevelData* row = SkillLevelRow(skill.skillId, std::max(1, skill.level));
    const StatManager& stats = StatManager::Instance();
    const float range = row ? row->Range : 0;
    // The skill's own bonus is added before the rates and is scaled with the base: (5 + 1) * 1.5 *
    // 1 = 9.
    return (range + Entry(stats.skillRangeUps, skill.skillId, 0.0f)) * stats.rangeRate * stats.InRangeRate;
}

float Angle(const PlayerSkill& skill) {
    // A positive angle on the skill itself overrides the table; zero or less falls back to the
    // level row.
    if (skill.angle > 0)
        return skill.angle;
    const SkillLevelData* row = SkillLevelRow(skill.skillId, std::max(1, skill.level));
    return row ? row->Angle : 0;
}

}  // namespace tqv::unit_rules
