/*
 * Starts a shot beside its owner, moves it each step in a direction fixed at launch, and ends it
 * by time or by hit count. Contacts with gold boxes and with living mobs both go through
 * Explosion, which does the counting. OnDestroyed hands the shot to its launcher's
 * RemoveProjectile.
 */
#include "skills/player/beat/SinglePlayWindShot.h"

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/beat/BeatHitEffect.h"
#include "skills/player/beat/SinglePlaySkillWindShot.h"

namespace tqv {

void SinglePlayWindShot::Init(SinglePlaySkillWindShot* launcher, const platform::Vector3& targetPos) {
    skillWindShot = launcher;
    // skillWindShot is set before this check, so OnDestroyed can still hand back a shot that has
    // no owner to start from.
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    SinglePlayer* owner = launcher->owner;
    destroyTime = launcher->Duration();
    const platform::Vector3 start =
        owner->transform().Position() + platform::Vector3{owner->prevMoveDir.x * 0.25f, 0.125f, 0};
    transform().SetPosition(start);
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    // Height is dropped before normalizing, so a target point far above or below does not shorten
    // the flat direction.
    dir = platform::Vector3{targetPos.x - start.x, 0, targetPos.z - start.z}.Normalized();
    // A reused shot would otherwise keep its old time and hits and end early.
    curDestroyTime = 0;
    curHitCount = 0;
    SetSkillLevelData(launcher->levelData);
}

void SinglePlayWindShot::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    // A shot aimed straight up stays where it is.
    if (dir != platform::Vector3{}) {
        transform().SetRotation(platform::Quaternion::LookRotation(dir));
        transform().Translate(transform().Forward() * (speed * dt));
    }
    // The time is tested before it grows, so a destroyTime of 0 ends the shot in its first step.
    if (curDestroyTime >= destroyTime)
        Destroy();
    else
        curDestroyTime += dt;
}

void SinglePlayWindShot::Explosion() {
    BeatHitEffect::Show(hitEffectKey, skillWindShot, transform().Position());
    ++curHitCount;
    // With hitCount 3, the first two hits leave the shot flying and the third ends it.
    if (curHitCount >= hitCount)
        Destroy();
}

void SinglePlayWindShot::OnCollideBegin(platform::Collider& other) {
    if (BreakGoldBox(other)) {
        Explosion();
        return;
    }
    Mob* mob = LivingMob(other);
    // Hit needs the launcher, so without one a mob contact is not counted.
    if (!mob || !skillWindShot)
        return;
    Hit(*mob, *skillWindShot);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    Explosion();
}

void SinglePlayWindShot::OnDestroyed() {
    if (skillWindShot)
        skillWindShot->RemoveProjectile(this);
}

}  // namespace tqv
