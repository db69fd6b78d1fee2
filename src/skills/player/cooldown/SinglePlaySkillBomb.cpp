/*
 * Throws one bomb at a point: takes it with TakeBomb, starts it with the skill's Duration and
 * returns its transform, or null when there is no bomb. The target transform is ignored.
 */
#include "skills/player/cooldown/SinglePlaySkillBomb.h"

#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayBomb.h"

namespace tqv {

platform::Transform* SinglePlaySkillBomb::ThrowTo(const platform::Vector3& start,
                                                  const platform::Vector3& end, platform::Transform*) {
    auto* bomb = TakeBomb<SinglePlayBomb>(kBombKey, "SinglePlaySkillBomb: no bomb");
    if (!bomb)
        return nullptr;
    bomb->Init(this, Duration(), start, end);
    return &bomb->transform();
}

}  // namespace tqv
