/*
 * Adds each growth of the damage value to the range rate.
 */
#include "skills/player/SinglePlaySkillMezrael.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillMezrael::Apply(StatManager& stats, float delta) {
    stats.AddRangeRate(delta);
}

}  // namespace tqv
