/*
 * Builds up the slow that StatManager keeps under this skill's id, one step per aura.
 */
#include "skills/player/cooldown/SinglePlaySkillFireWave.h"

#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillFireWave::OnMakeAura() {
    StatManager::Slow& slow = StatManager::Instance().SkillSlows()[skillId];
    // A zero slow marks an entry not yet filled; successive auras give 0.5, 1.0, 1.5.
    if (slow.slow == 0)
        slow = StatManager::Slow(100, 1, kSlowStep);
    else
        slow.slow += kSlowStep;
}

}  // namespace tqv
