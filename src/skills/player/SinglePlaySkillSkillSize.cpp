/*
 * Adds each growth of the damage value to the skill size.
 */
#include "skills/player/SinglePlaySkillSkillSize.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillSkillSize::Apply(StatManager& stats, float delta) {
    stats.AddSkillSize(delta);
}

}  // namespace tqv
