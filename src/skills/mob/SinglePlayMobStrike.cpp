/*
 * Takes a strike through warning, effect and ending with two timers advanced in Update, then hands
 * over to a routine that returns it to the pool. Kinds call Begin to reset this state on every
 * use, and supply damage, sparing and pool key through virtual methods. Harm is dealt when a
 * contact begins, not on a tick.
 */
#include "skills/mob/SinglePlayMobStrike.h"

#include <algorithm>

#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tqv {

void SinglePlayMobStrike::Begin(const platform::Vector3& center, const platform::Vector3& scale,
                                float warning) {
    transform().SetLocalScale(scale);
    transform().SetPosition(center);
    Show(goIndicator, true);
    Show(goEffect, false);
    limitTime = warning;
    curLimitTime = 0;
    curDestroyTime = 0;
    isDestroy = false;
    effectShown_ = false;
}

void SinglePlayMobStrike::Update() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    if (curLimitTime < limitTime) {
        curLimitTime += dt;
        // limitTime is above 0 in this branch, so the division is sound; the cap holds the bar at
        // full length when the last step overshoots.
        GrowBar(goIndicatorFx, goIndicatorRange, std::min(1.0f, curLimitTime / limitTime));
        return;
    }
    if (!effectShown_) {
        effectShown_ = true;
        Show(goIndicator, false);
        Show(goEffect, true);
    }
    if (curDestroyTime >= destroyTime)
        Destroy();
    else
        curDestroyTime += dt;
}

void SinglePlayMobStrike::Destroy() {
    // An inactive or already ending strike is left alone, so it is not returned to the pool twice.
    if (!gameObject().ActiveInHierarchy() || isDestroy)
        return;
    StartRoutine(End());
}

platform::Routine SinglePlayMobStrike::End() {
    // Halts Update while the routine waits. With destroyTime 0.25, the strike goes back about 0.5
    // seconds after its effect appears.
    isDestroy = true;
    co_await platform::WaitForSeconds{destroyTime};
    // Must come before the return, or the skill would still hold a strike that the pool may hand
    // out again.
    LeaveSkill();
    ObjectPoolManager::Instance().Return(PoolKey(), &gameObject());
}

void SinglePlayMobStrike::OnCollideBegin(platform::Collider& other) {
    SinglePlayer* player = CarriedPlayer(other);
    if (!player || player->IsDie() || Spares(*player))
        return;
    player->AttackBy(Damage(), transform().Position(), kStun, kKnockback);
}

}  // namespace tqv
