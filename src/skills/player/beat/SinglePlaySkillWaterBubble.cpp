/*
 * Takes a bubble and lobs it at the given point along animationCurve; the result is null when no
 * bubble could be taken.
 */
#include "skills/player/beat/SinglePlaySkillWaterBubble.h"

#include "skills/player/beat/SinglePlayWaterBubble.h"

namespace tqv {

Projectile* SinglePlaySkillWaterBubble::Fire(const platform::Vector3& at) {
    auto* bubble = TakeProjectile<SinglePlayWaterBubble>();
    if (bubble)
        bubble->Init(this, at, animationCurve);
    return bubble;
}

}  // namespace tqv
