/*
 * Takes a shot and starts it towards the given point; the result is null when none could be taken.
 */
#include "skills/player/beat/SinglePlaySkillWindShot.h"

#include "skills/player/beat/SinglePlayWindShot.h"

namespace tqv {

Projectile* SinglePlaySkillWindShot::Fire(const platform::Vector3& at) {
    auto* windShot = TakeProjectile<SinglePlayWindShot>();
    if (windShot)
        windShot->Init(this, at);
    return windShot;
}

}  // namespace tqv
