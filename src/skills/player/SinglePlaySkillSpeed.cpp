/*
 * Adds each growth of the damage value to the speed stat.
 */
#include "skills/player/SinglePlaySkillSpeed.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillSpeed::Apply(StatManager& stats, float delta) {
    stats.AddSpeed(delta);
}

}  // namespace tqv
