/*
 * Adds each growth of the damage value to the knockback rate.
 */
#include "skills/player/SinglePlaySkillNelly.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillNelly::Apply(StatManager& stats, float delta) {
    stats.AddKnockbackRate(delta);
}

}  // namespace tqv
