/*
 * Adds each growth of the damage value to the CC duration rate.
 */
#include "skills/player/SinglePlaySkillDolores.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillDolores::Apply(StatManager& stats, float delta) {
    stats.AddCCDurationRate(delta);
}

}  // namespace tqv
