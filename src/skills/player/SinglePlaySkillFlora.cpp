/*
 * Adds each growth of the damage value to the attack-up rate.
 */
#include "skills/player/SinglePlaySkillFlora.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillFlora::Apply(StatManager& stats, float delta) {
    stats.AddAtkUpRate(delta);
}

}  // namespace tqv
