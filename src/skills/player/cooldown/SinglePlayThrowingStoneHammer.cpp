/*
 * Places a hammer at the owner's spot, at a fixed height of 0.5, and hands it to the shared
 * flight; without a launcher or owner it destroys itself and is never thrown.
 */
#include "skills/player/cooldown/SinglePlayThrowingStoneHammer.h"

#include "battle/SinglePlayer.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillThrowingStoneHammer.h"

namespace tqv {

void SinglePlayThrowingStoneHammer::Init(SinglePlaySkillThrowingStoneHammer* launcher,
                                         const platform::Vector3& direction) {
    skillThrowingStoneHammer = launcher;
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    const platform::Vector3 at = launcher->owner->transform().Position();
    Throw(launcher, {at.x, 0.5f, at.z}, direction);
}

}  // namespace tqv
