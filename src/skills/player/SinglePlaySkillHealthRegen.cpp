/*
 * Adds each growth of the damage value to the health regeneration stat.
 */
#include "skills/player/SinglePlaySkillHealthRegen.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillHealthRegen::Apply(StatManager& stats, float delta) {
    stats.AddHealthRegen(delta);
}

}  // namespace tqv
