#include "battle/StatManager.h"

namespace tqv {

void StatManager::Initialize() {
    MBSingletonBase<StatManager>::Initialize();
}
void StatManager::RefreshStat() {}
float StatManager::GetFinalDamage(float damage, bool&) {
    return damage;
}
void StatManager::AddHpUpRate(float value) {
    InHPUpRate += value;
}
void StatManager::AddExpRange(float value) {
    InExpRange += value;
}
void StatManager::AddHealthRegen(float value) {
    InHealthRegen += value;
}
void StatManager::AddSkillSize(float value) {
    InSkillSizeRate += value;
}
void StatManager::AddSpeed(float value) {
    InSpeed += value;
}
void StatManager::AddCooltimeRate(float value) {
    InCooltimeRate += value;
}
void StatManager::AddRangeRate(float value) {
    InRangeRate += value;
}
void StatManager::AddCCDurationRate(float value) {
    InCCDurationRate += value;
}
void StatManager::AddAtkUpRate(float value) {
    InAtkUpRate += value;
}
void StatManager::AddKnockbackRate(float value) {
    InKnockbackRate += value;
}
void StatManager::AddDefenseRate(float value) {
    InDefenseRate += value;
}
float StatManager::Damage() const {
    return 0;
}
float StatManager::Health() const {
    return health * hpUpRate * InHPUpRate;
}
float StatManager::Defense() const {
    return 0;
}
float StatManager::Speed() const {
    return 0;
}
float StatManager::SkillSize() const {
    return skillSizeRate * InSkillSizeRate;
}
float StatManager::Cooltime() const {
    return cooltimeRate * InCooltimeRate;
}
float StatManager::CCDurationRate() const {
    return ccDurationRate * InCCDurationRate;
}
float StatManager::DefenseRate() const {
    return InDefenseRate;
}
float StatManager::KnockbackRate() const {
    return knockbackRate * InKnockbackRate;
}
float StatManager::RangeRate() const {
    return rangeRate * InRangeRate;
}
float StatManager::HealthRegen() const {
    return InHealthRegen;
}

}  // namespace tqv
