/*
 * Gives PlayerSkill and part of Skill their simplest bodies: Init stores its three arguments, the
 * other hooks do nothing, the predicates answer false, the lists come back empty and the record
 * lookups give null. No skill table is read, so callers must cope with an empty offer list and a
 * missing gold record.
 */
#include "battle/PlayerSkill.h"
#include "battle/Skill.h"

namespace tqv {

void PlayerSkill::Init(SinglePlayer* o, int id, int lvl) {
    owner = o;
    skillId = id;
    level = lvl;
}
void PlayerSkill::Proc() {}
void PlayerSkill::ClearProc() {}
// Ignores its argument, so level stays as Init set it.
void PlayerSkill::Levelup(int) {}
bool PlayerSkill::IsBaseSkill() const {
    return false;
}
bool PlayerSkill::IsAttackSkill() const {
    return false;
}
bool PlayerSkill::IsActiveSkill() const {
    return false;
}
bool PlayerSkill::IsPassiveSkill() const {
    return false;
}
bool PlayerSkill::IsBreakThroughSkill() const {
    return false;
}

std::vector<const SkillData*> Skill::AllAttackSkills() {
    return {};
}
std::vector<const SkillData*> Skill::AllPassiveSkills() {
    return {};
}
std::vector<const SkillData*> Skill::AllBreakThroughSkills() {
    return {};
}
std::vector<const SkillData*> Skill::AllEtcSkills() {
    return {};
}
const SkillData* Skill::GoldSkillData() {
    return nullptr;
}
// The argument is not looked at; an empty list reads as a record without pre-skills.
std::vector<const SkillData*> Skill::GetPreSkills(const SkillData&) {
    return {};
}
const SkillData* Skill::GetBreakThroughSkill(const SkillData&) {
    return nullptr;
}
bool Skill::IsPassiveSkill(const SkillData&) {
    return false;
}
bool Skill::IsEtcSkill(const SkillData&) {
    return false;
}
bool Skill::IsActiveSkill(const SkillData&) {
    return false;
}
bool Skill::IsBaseAttackSkill(const SkillData&) {
    return false;
}
bool Skill::IsAttackSkill(const SkillData&) {
    return false;
}
bool Skill::IsBreakThroughSkill(const SkillData&) {
    return false;
}

}  // namespace tqv
