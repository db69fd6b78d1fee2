/*
 * Flies a lob from its character to a ground point and hands over to the subclass on landing.
 * Launch must run first, since it fixes both end points and the flight time that Proc then steps
 * through. Proc ends the flight through Explosion, and OnDestroyed takes the lob off its launcher.
 */
#include "skills/player/beat/LobShot.h"

#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/BeatLauncher.h"
#include "skills/player/beat/LobFlight.h"

namespace tqv {

bool LobShot::Launch(BeatLauncher* launcher, const platform::Vector3& target,
                     const platform::AnimationCurve& curve) {
    skill_ = launcher;
    animationCurve = &curve;
    if (!launcher || !launcher->owner) {
        Destroy();
        return false;
    }
    SinglePlayer* owner = launcher->owner;
    destroyTime = launcher->Duration();
    // Only logged: with a time of 0 the first Proc puts the lob at its target and calls Explosion.
    if (destroyTime <= 0)
        Log::Error(noFlightTimeError_, destroyTime);
    startPos = owner->transform().Position() + platform::Vector3{owner->prevMoveDir.x * 0.25f, offsetY, 0};
    transform().SetPosition(startPos);
    targetPos = {target.x, 0, target.z};
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
    return true;
}

void LobShot::Proc() {
    if (isDestroy)
        return;
    // Moved before the landing test, so Explosion finds the lob at its final point. With a flight
    // of 0.5 s and steps of 0.2 s, the fourth Proc lands it.
    transform().SetPosition(
        LobFlight::PositionAt(startPos, targetPos, animationCurve, curDestroyTime, destroyTime));
    if (destroyTime <= curDestroyTime)
        Explosion();
    else
        curDestroyTime += platform::Time::DeltaTime();
}

void LobShot::OnDestroyed() {
    if (skill_)
        skill_->RemoveProjectile(this);
}

}  // namespace tqv
