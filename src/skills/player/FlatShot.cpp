/*
 * Sets up a shot at its owner's side, moves it each frame and queues it with its launcher when it
 * ends. Init must run on each reuse, as it resets the timer and direction.
 */
#include "skills/player/FlatShot.h"

#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/BeatLauncher.h"
#include "skills/player/beat/BeatHitEffect.h"

namespace tqv {

void FlatShot::Init(BeatLauncher* launcher, const platform::Vector3& targetPos) {
    skill = launcher;
    if (!launcher || !launcher->owner) {
        // The launcher is stored before this call, so OnDestroyed can still queue the shot when
        // only the owner is missing.
        Destroy();
        return;
    }
    SinglePlayer* owner = launcher->owner;
    const platform::Vector3 start =
        owner->transform().Position() + platform::Vector3{owner->prevMoveDir.x * 0.25f, 0.125f, 0};
    transform().SetPosition(start);
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    // An offset of (3, 4, 0) becomes (0.6, 0.8, 0), is flattened to (0.6, 0, 0) and ends as (1, 0,
    // 0), so height never slows the shot.
    platform::Vector3 flat = (targetPos - start).Normalized();
    flat.y = 0;
    dir = flat.Normalized();
    destroyTime = launcher->Duration();
    curDestroyTime = 0;
    SetSkillLevelData(launcher->levelData);
}

void FlatShot::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    // The template's rotation orients the flight.
    transform().Translate(transform().Rotation() * (dir * speed * dt));
    if (destroyTime <= curDestroyTime)
        Destroy();
    else
        curDestroyTime += dt;
}

void FlatShot::Explosion() {
    BeatHitEffect::Show(hitEffectKey, skill, transform().Position());
    Destroy();
}

void FlatShot::OnDestroyed() {
    if (skill)
        skill->RemoveProjectile(this);
}

}  // namespace tqv
