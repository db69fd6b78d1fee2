/*
 * Negates the delta, so a growing damage value lowers the cooldown rate.
 */
#include "skills/player/SinglePlaySkillArisa.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillArisa::Apply(StatManager& stats, float delta) {
    stats.AddCooltimeRate(-delta);
}

}  // namespace tqv
