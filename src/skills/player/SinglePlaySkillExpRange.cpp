/*
 * Changes the stat first, then calls SetExpRange on the owner, if there is one.
 */
#include "skills/player/SinglePlaySkillExpRange.h"

#include "battle/SinglePlayer.h"
#include "battle/StatManager.h"

namespace tqv {

void SinglePlaySkillExpRange::Apply(StatManager& stats, float delta) {
    stats.AddExpRange(delta);
    if (owner)
        owner->SetExpRange();
}

}  // namespace tqv
