/*
 * Sets up and times a straight flight, while the derived kind supplies the movement through Move;
 * Aim must come before the first Proc.
 */
#include "skills/buddy/BuddyFlatShot.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyLauncher.h"

namespace tqv {

void BuddyFlatShot::Aim(const BuddyLauncher& skill, const platform::Vector3& targetPos) {
    const platform::Vector3 start = skill.ShotStart();
    transform().SetPosition(start);
    const float scale = skill.Size();
    transform().SetLocalScale({scale, scale, scale});
    dir = targetPos - start;
    dir.y = 0;
    dir = dir.Normalized();
    destroyTime = skill.Duration();
    curDestroyTime = 0;
}

void BuddyFlatShot::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    Move(dt);
    // The time is counted after the test, so a duration of 0.2 at frames of 0.1 moves the shot
    // three times.
    if (destroyTime <= curDestroyTime)
        Destroy();
    else
        curDestroyTime += dt;
}

}  // namespace tqv
