/*
 * Adds each growth of the damage value to the defense rate.
 */
#include "skills/player/SinglePlaySkillTacion.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillTacion::Apply(StatManager& stats, float delta) {
    stats.AddDefenseRate(delta);
}

}  // namespace tqv
