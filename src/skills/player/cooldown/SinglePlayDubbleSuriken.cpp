/*
 * Throws a shuriken that slows down, stops and comes back along the same line. Init works out a
 * constant deceleration from the launcher's speed and range, and Proc applies it until the return
 * speed reaches its limit. Only the duration ends the flight; coming back to the character does
 * not.
 */
#include "skills/player/cooldown/SinglePlayDubbleSuriken.h"

#include <string>

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/SoundManager.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillDubbleSuriken.h"

namespace tqv {
namespace {

constexpr float kFlightHeight = 0.5f;

}  // namespace

void SinglePlayDubbleSuriken::Init(SinglePlaySkillDubbleSuriken* launcher,
                                   const platform::Vector3& direction) {
    singlePlaySkillDubbleSuriken = launcher;
    dir = direction;
    if (dir.SqrMagnitude() > 0)
        transform().SetRotation(platform::Quaternion::LookRotation(dir));
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    if (launcher && launcher->owner) {
        const platform::Vector3 at = launcher->owner->transform().Position();
        transform().SetPosition({at.x, kFlightHeight, at.z});
    }
    duration = launcher ? launcher->Duration() : 0;
    curDestroyTime = 0;
    const float v = launcher ? launcher->Speed() : 0;
    const float range = launcher ? launcher->Range() : 0;
    curSpeed = v;
    if (range > 0) {
        // The deceleration that brings v to 0 after range: with v 10 and range 5 it is 100 / -10 =
        // -10, so the shuriken stops after about 1 second and 5 units, then the speed turns
        // negative.
        acc = v * v / (-2 * range);
    } else {
        Log::Error("SinglePlayDubbleSuriken: no range, the shuriken does not slow down",
                   launcher ? launcher->skillId : 0);
        // Without deceleration the speed stays at v and the shuriken never turns back.
        acc = 0;
    }
    // A lower bound despite its name: the return may be at most twice as fast as the throw, -20
    // for v 10.
    maxSpeed = -2 * v;
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayDubbleSuriken::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    if (curSpeed > maxSpeed)
        curSpeed += acc * dt;
    // One frame can overshoot the limit, so the speed is clamped before it is used.
    if (curSpeed < maxSpeed)
        curSpeed = maxSpeed;
    transform().Translate(dir * (curSpeed * dt));
    if (curDestroyTime >= duration)
        Destroy();
    else
        curDestroyTime += dt;
}

void SinglePlayDubbleSuriken::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    Mob* mob = LivingMob(other);
    if (!mob || !singlePlaySkillDubbleSuriken)
        return;
    HitMob(*mob, *singlePlaySkillDubbleSuriken);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
}

void SinglePlayDubbleSuriken::OnDestroyed() {
    if (singlePlaySkillDubbleSuriken)
        singlePlaySkillDubbleSuriken->RemoveDubbleSuriken(this);
}

}  // namespace tqv
