/*
 * Runs the shared life of a ray: Launch places and scales it, Proc counts its time and leaves the
 * path to Move, and contacts deal the damage.
 */
#include "skills/player/cooldown/FireRayShot.h"

#include "battle/Mob.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

void FireRayShot::Launch(CooldownLauncher* launcher, const platform::Vector3& start) {
    skill_ = launcher;
    curDestroyTime = 0;
    transform().SetPosition(start);
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void FireRayShot::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    // Without a level row both values are 0, so the first step ends the ray.
    const float lifetime = skillLevelData ? skillLevelData->Duration : 0;
    const float speed = skillLevelData ? skillLevelData->Speed : 0;
    // The count is tested before it grows: with a lifetime of 1 and frames of 0.4 it reaches 1.2
    // on the third step and the fourth ends the ray.
    if (curDestroyTime >= lifetime)
        Destroy();
    else
        curDestroyTime += dt;
    Move(dt, speed, lifetime);
}

void FireRayShot::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    if (Mob* mob = LivingMob(other); mob && skill_)
        HitMob(*mob, *skill_);
}

void FireRayShot::OnDestroyed() {
    if (skill_)
        skill_->RemoveProjectile(this);
}

}  // namespace tqv
