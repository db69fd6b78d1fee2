/*
 * Adds bonuses onto the In fields of StatManager. Each call sums into its field without a clamp,
 * so calls stack and a negative value lowers the field. Where the field is used as a factor, two
 * additions of 0.1 onto 1 give 1.2, not 1.21.
 */
#include "battle/StatManager.h"

namespace tqv {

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

}  // namespace tqv
