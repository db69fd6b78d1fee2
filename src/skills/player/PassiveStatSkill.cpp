/*
 * Applies only the change since the last reset: damage 10, then 15, adds 10, then 5.
 */
#include "skills/player/PassiveStatSkill.h"

#include "battle/StatManager.h"

namespace tqv {

void PassiveStatSkill::ResetSkill() {
    PlayerSkill::ResetSkill();
    Apply(StatManager::Instance(), damage - prevValue);
    prevValue = damage;
}

}  // namespace tqv
