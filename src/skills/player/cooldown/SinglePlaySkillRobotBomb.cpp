/*
 * Fills in the one step the bomb ring leaves to its subclasses: taking a bomb and starting it with
 * its fuse time, path and target.
 */
#include "skills/player/cooldown/SinglePlaySkillRobotBomb.h"

#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayRobotBomb.h"

namespace tqv {

platform::Transform* SinglePlaySkillRobotBomb::ThrowTo(const platform::Vector3& start,
                                                       const platform::Vector3& end,
                                                       platform::Transform* target) {
    auto* bomb = TakeBomb<SinglePlayRobotBomb>(kBombKey, "SinglePlaySkillRobotBomb: no bomb");
    if (!bomb)
        return nullptr;
    bomb->Init(this, Duration(), start, end, target);
    // The caller gets the thrown bomb's transform, or null when none could be taken.
    return &bomb->transform();
}

}  // namespace tqv
