/*
 * Sorts the rows of the skill table into kinds and builds lists of them for the rest of the game.
 * Nearly every query hands a predicate to one scan of the whole table, so results come in table
 * order, nothing is cached and each call costs a full pass. Without a DataManager the lists are
 * empty and the single-row lookups give null. The combined lists are joined from the smaller ones
 * with repeats removed.
 */
#include "battle/Skill.h"

#include <algorithm>

#include "data/DataManager.h"
#include "platform/Templates.h"

namespace tqv {
namespace {

// Callers that need a single row take the front of this list, so on several matches the earliest
// row in the table wins.
template <typename Predicate>
Skill::List Rows(Predicate matches) {
    Skill::List found;
    const DataManager* data = DataManager::Instance();
    if (!data)
        return found;
    for (const SkillData& row : data->Skill().All())
        if (matches(row))
            found.push_back(&row);
    return found;
}

// Keeps the first occurrence of each record, in the order of first occurrence.
Skill::List Union(std::initializer_list<Skill::List> lists) {
    // Rows are compared by address, not by id, which works because the lists all point into the
    // same table.
    Skill::List joined;
    for (const Skill::List& list : lists)
        for (const SkillData* row : list)
            if (std::find(joined.begin(), joined.end(), row) == joined.end())
                joined.push_back(row);
    return joined;
}

bool Contains(const std::vector<int>& ids, int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Exactly 1 counts; a row with a maximum of 0 is not single-level.
bool IsSingleLevel(const SkillData& skill) {
    return skill.MaxLevel == 1;
}

}  // namespace

bool Skill::IsBaseAttackSkill(const SkillData& skill) {
    return IsBaseAttackSkill(skill.SkillType);
}
bool Skill::IsBaseAttackSkill(const std::string& skillType) {
    return skillType == baseAttackSkillType;
}
bool Skill::IsAttackSkill(const SkillData& skill) {
    return IsAttackSkill(skill.SkillType);
}
bool Skill::IsAttackSkill(const std::string& skillType) {
    return skillType == attackSkillType;
}
bool Skill::IsPassiveSkill(const SkillData& skill) {
    return IsPassiveSkill(skill.SkillType);
}
bool Skill::IsPassiveSkill(const std::string& skillType) {
    return skillType == passiveSkillType;
}
// An unknown id is answered with false, the same as a skill of another type.
bool Skill::IsPassiveSkill(int skillId) {
    const SkillData* skill = GetSkillData(skillId);
    return skill && IsPassiveSkill(*skill);
}
bool Skill::IsEtcSkill(const SkillData& skill) {
    return IsEtcSkill(skill.SkillType);
}
bool Skill::IsEtcSkill(const std::string& skillType) {
    return skillType == etcSkillType;
}
// Active covers two types, attack and base attack; passive and etc rows are neither.
bool Skill::IsActiveSkill(const SkillData& skill) {
    return IsAttackSkill(skill) || IsBaseAttackSkill(skill);
}
bool Skill::IsActiveSkill(int skillId) {
    const SkillData* skill = GetSkillData(skillId);
    return skill && IsActiveSkill(*skill);
}
// Decided by the pre-skills alone, whatever the type, so a row can be an attack skill and a
// break-through at once.
bool Skill::IsBreakThroughSkill(const SkillData& skill) {
    return !skill.PreSkills.empty();
}
bool Skill::IsHp(const SkillData& skill) {
    return skill.Id == HP_SKILL_DATA_ID;
}
bool Skill::IsGold(const SkillData& skill) {
    return skill.Id == GOLD_SKILL_DATA_ID;
}
// A row can exist in the table before its template is registered; the lists that test this leave
// such a skill out.
bool Skill::IsBuilt(const SkillData& skill) {
    return platform::Templates::IsRegistered(skill.TemplateKey);
}

// Uses the table's own lookup by id, while GetSkillData scans the rows.
const SkillData* Skill::Find(int skillId) {
    const DataManager* data = DataManager::Instance();
    return data ? data->Skill().GetByDataId(skillId) : nullptr;
}
const SkillData* Skill::GetSkillData(int skillId) {
    const List found = Rows([skillId](const SkillData& row) { return row.Id == skillId; });
    return found.empty() ? nullptr : found.front();
}
// Both the etc type and the id must match, so a row with the gold id but another type is not
// found.
const SkillData* Skill::GoldSkillData() {
    const List found = Rows([](const SkillData& row) { return IsEtcSkill(row) && IsGold(row); });
    return found.empty() ? nullptr : found.front();
}
const SkillData* Skill::HpSkillData() {
    const List found = Rows([](const SkillData& row) { return IsEtcSkill(row) && IsHp(row); });
    return found.empty() ? nullptr : found.front();
}

Skill::List Skill::AllEtcSkills() {
    return Rows([](const SkillData& row) { return IsEtcSkill(row); });
}
// Holds every attack row, unlike AllAttackSkills. A row with a maximum level of 1 or without a
// registered template appears here but not there; the passive and base-attack pairs differ in the
// same way.
Skill::List Skill::AllAttackSkill() {
    return Rows([](const SkillData& row) { return IsAttackSkill(row); });
}
Skill::List Skill::AllPassiveSkill() {
    return Rows([](const SkillData& row) { return IsPassiveSkill(row); });
}
Skill::List Skill::AllBaseAttackSkill() {
    return Rows([](const SkillData& row) { return IsBaseAttackSkill(row); });
}
Skill::List Skill::AllAttackSkills() {
    return Rows(
        [](const SkillData& row) { return IsAttackSkill(row) && !IsSingleLevel(row) && IsBuilt(row); });
}
Skill::List Skill::AllPassiveSkills() {
    return Rows(
        [](const SkillData& row) { return IsPassiveSkill(row) && !IsSingleLevel(row) && IsBuilt(row); });
}
Skill::List Skill::AllBaseAttackSkills() {
    return Rows(
        [](const SkillData& row) { return IsBaseAttackSkill(row) && !IsSingleLevel(row) && IsBuilt(row); });
}
// Single-level rows are kept here, so a break-through with a maximum of 1 is listed although
// AllAttackSkills drops it.
Skill::List Skill::AllBreakThroughSkills() {
    return Rows([](const SkillData& row) { return IsBreakThroughSkill(row) && IsBuilt(row); });
}
Skill::List Skill::AllActiveSkills() {
    return Union({AllAttackSkills(), AllBaseAttackSkills()});
}
Skill::List Skill::AllAttackAndPassiveSkills() {
    return Union({AllAttackSkills(), AllPassiveSkills()});
}
Skill::List Skill::AllSkills() {
    // Passives are gathered afresh because AllPassiveSkills would drop the single-level ones. A
    // multi-level break-through of the attack type is in two of the joined lists and comes out
    // once, at its place among the attack skills.
    const List passives = Rows([](const SkillData& row) { return IsPassiveSkill(row) && IsBuilt(row); });
    return Union({AllAttackSkills(), AllBaseAttackSkills(), passives, AllBreakThroughSkills()});
}
Skill::List Skill::GetAllBySkillType(const std::string& skillType) {
    return Rows([&skillType](const SkillData& row) { return row.SkillType == skillType; });
}

// The result follows the table, not the order of PreSkills, and an id without a row is simply
// absent. Its indexes therefore must not be paired with PreSkillLevels.
Skill::List Skill::GetPreSkills(const SkillData& breakThroughSkillData) {
    return Rows([&](const SkillData& row) { return Contains(breakThroughSkillData.PreSkills, row.Id); });
}
Skill::List Skill::GetBreakThroughSkills(int preSkillId) {
    return Rows([preSkillId](const SkillData& row) { return Contains(row.PreSkills, preSkillId); });
}
// If several break-throughs build on the skill, the first in the table is returned.
const SkillData* Skill::GetBreakThroughSkill(int preSkillId) {
    const List found = GetBreakThroughSkills(preSkillId);
    return found.empty() ? nullptr : found.front();
}
const SkillData* Skill::GetBreakThroughSkill(const SkillData& preSkillData) {
    return GetBreakThroughSkill(preSkillData.Id);
}
// Levels are not checked, and repeats are kept: when two owned skills lead to the same
// break-through, it appears twice. Null entries are skipped.
Skill::List Skill::AllBreakThroughSkill(const List& hasSkills) {
    List found;
    for (const SkillData* owned : hasSkills) {
        if (!owned)
            continue;
        const List leads = GetBreakThroughSkills(owned->Id);
        found.insert(found.end(), leads.begin(), leads.end());
    }
    return found;
}

}  // namespace tqv
