/*
 * Runs a growing warning disc and then an animation that decides when damage and the end happen.
 * Contacts only record who is underneath; the impact event reads that record, and the end event
 * returns the meteor to the pool. Init resets the state left from the previous use.
 */
#include "skills/mob/SinglePlayMobMeteor.h"

#include <algorithm>

#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/mob/SinglePlayMobSkillMeteor.h"

namespace tqv {

void SinglePlayMobMeteor::Init(SinglePlayMobSkillMeteor* skill, const platform::Vector3& point) {
    skillMeteor = skill;
    const float size = skill ? skill->size : 1;
    transform().SetLocalScale({size, size, size});
    transform().SetPosition(point);
    Show(goIndicator, true);
    Show(goIndicatorRange, true);
    // Copying the whole scale also sets the disc's z, which GrowDisc leaves as it is.
    if (goIndicator && goIndicatorRange)
        goIndicator->transform().SetLocalScale(goIndicatorRange->transform().LocalScale());
    isActive = false;
    isDestroy = false;
    hitPlayer = nullptr;
    limitTime = skill ? skill->limitTime : 0;
    curLimitTime = 0;
    if (animMeteor)
        animMeteor->Play(kIdleState);
}

void SinglePlayMobMeteor::Update() {
    if (isActive)
        return;
    if (limitTime <= curLimitTime) {
        // Raised on every frame once the warning is over; the fall starts from waiting only.
        if (animMeteor) {
            animMeteor->SetTrigger(kFallTrigger);
            // Play is skipped once the fall is running; calling it every frame would keep
            // restarting the animation, and its events might not be reached.
            if (animMeteor->CurrentState() != kFallState)
                animMeteor->Play(kFallState);
        }
        return;
    }
    curLimitTime += platform::Time::DeltaTime();
    // With limitTime 2 and 0.5 s gone the disc is at a quarter of the range. The minimum stops the
    // last step from overshooting the full size.
    GrowDisc(goIndicator, goIndicatorRange, limitTime > 0 ? std::min(1.0f, curLimitTime / limitTime) : 1);
}

void SinglePlayMobMeteor::AttackByDamageAll() {
    // Life is checked here and not on contact, because the character may die between stepping
    // under the meteor and the impact.
    if (hitPlayer && !hitPlayer->IsDie() && skillMeteor)
        hitPlayer->AttackBy(skillMeteor->damage, transform().Position(), 0.5f, 1.5f);
}

void SinglePlayMobMeteor::EndAnim() {
    hitPlayer = nullptr;
    if (isDestroy)
        return;
    // Guards the pool: Destroy and the end event can both arrive, but the object is returned once.
    isDestroy = true;
    if (skillMeteor)
        skillMeteor->Forget(this);
    ObjectPoolManager::Instance().Return(kPoolKey, &gameObject());
}

void SinglePlayMobMeteor::Destroy() {
    // Stops Update from advancing the warning or starting the fall until the next Init.
    isActive = true;
    EndAnim();
}

void SinglePlayMobMeteor::OnCollideBegin(platform::Collider& other) {
    if (SinglePlayer* player = CarriedPlayer(other))
        hitPlayer = player;
}

void SinglePlayMobMeteor::OnCollideEnd(platform::Collider& other) {
    if (CarriedPlayer(other))
        hitPlayer = nullptr;
}

void SinglePlayMobMeteor::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kImpactEvent)
        AttackByDamageAll();
    else if (eventName == kEndEvent)
        EndAnim();
}

}  // namespace tqv
