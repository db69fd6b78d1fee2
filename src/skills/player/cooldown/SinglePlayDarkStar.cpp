/*
 * Flies a star in a straight line that changes only at the screen edges. Init copies speed and
 * duration from the launcher, so they stay fixed for the life, and Proc bounces, turns, moves and
 * then counts time, in that order. The launcher takes the star back when its life ends.
 */
#include "skills/player/cooldown/SinglePlayDarkStar.h"

#include <string>

#include "battle/CameraViewController.h"
#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Camera.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/ScreenEdgeBounce.h"
#include "skills/player/cooldown/SinglePlaySkillDarkStar.h"

namespace tqv {

void SinglePlayDarkStar::Init(SinglePlaySkillDarkStar* launcher, const platform::Vector3& direction) {
    singlePlaySkillDarkStar = launcher;
    // Used without normalising, so its length scales the speed until the first bounce, which makes
    // it a unit vector.
    dir = direction;
    speed = launcher ? launcher->Speed() : 0;
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    if (launcher && launcher->owner) {
        const platform::Vector3 at = launcher->owner->transform().Position();
        transform().SetPosition({at.x, ScreenEdgeBounce::kHeight, at.z});
    }
    duration = launcher ? launcher->Duration() : 0;
    mainCam = CameraViewController::MainCamera();
    // With neither camera the star flies on without bouncing.
    if (!mainCam)
        mainCam = platform::Camera::main();
    curDestroyTime = 0;
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayDarkStar::Proc() {
    if (isDestroy)
        return;
    // Done before the motion, so this frame's turn and move already use the reflected direction.
    if (mainCam)
        ScreenEdgeBounce::Apply(transform(), *mainCam, boundOffset, dir, dir2, colNormal);
    const float dt = platform::Time::DeltaTime();
    // A zero direction has no facing to look along, so the old rotation stays.
    if (dir.SqrMagnitude() > 0)
        transform().SetRotation(platform::Quaternion::LookRotation(dir));
    transform().Translate(dir * (speed * dt));
    if (curDestroyTime >= duration)
        Destroy();
    else
        curDestroyTime += dt;
}

void SinglePlayDarkStar::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    Mob* mob = LivingMob(other);
    if (!mob || !singlePlaySkillDarkStar)
        return;
    // The star's own position is passed as the origin of the hit, from which the knockback pushes.
    HitMobFrom(*mob, *singlePlaySkillDarkStar, 1, transform().Position());
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
}

void SinglePlayDarkStar::OnDestroyed() {
    if (singlePlaySkillDarkStar)
        singlePlaySkillDarkStar->RemoveDarkStar(this);
}

}  // namespace tqv
