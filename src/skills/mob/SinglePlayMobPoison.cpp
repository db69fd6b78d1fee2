/*
 * Takes a puddle from a growing warning disc to an active phase with periodic damage. Contacts
 * keep hitPlayer up to date in both phases, and Proc reads it when a tick is due. The end is
 * reported to the skill once.
 */
#include "skills/mob/SinglePlayMobPoison.h"

#include <algorithm>

#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/mob/SinglePlayMobSkillPoison.h"

namespace tqv {

void SinglePlayMobPoison::Init(SinglePlayMobSkillPoison* skill, const platform::Vector3& point) {
    skillPoison = skill;
    ticTime = skill ? skill->ticTime : 0;
    duration = skill ? skill->duration : 0;
    limitTime = skill ? skill->limitTime : 0;
    transform().SetPosition(point);
    Show(goIndicatorFx, true);
    Show(goEffect, false);
    Show(goIndicator, true);
    if (goIndicator && goIndicatorRange)
        goIndicator->transform().SetLocalScale(goIndicatorRange->transform().LocalScale());
    hitPlayer = nullptr;
    curLimitTime = 0;
    curDuration = 0;
    isActive = false;
    isDestroy = false;
    // The period is copied from the elapsed time, so the two start equal and the first tick is due
    // as soon as the puddle is active.
    curTicTime = ticTime;
}

void SinglePlayMobPoison::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    if (!isActive) {
        if (limitTime <= curLimitTime) {
            isActive = true;
            Show(goEffect, true);
            Show(goIndicator, false);
        } else {
            curLimitTime += dt;
            GrowDisc(goIndicator, goIndicatorRange,
                     limitTime > 0 ? std::min(1.0f, curLimitTime / limitTime) : 1);
        }
        // The frame that switches to the active phase deals no damage; ticks start on the next
        // one.
        return;
    }
    if (ticTime >= curTicTime) {
        // With nobody inside, the elapsed time stays at the period. With a period of 1 s, someone
        // stepping in after 3 s is hurt on the next step, and the next tick then takes a full
        // second.
        if (hitPlayer) {
            ticTime = 0;
            AttackByDamageAll();
        }
    } else {
        ticTime += dt;
    }
    if (duration <= curDuration)
        Destroy();
    else
        curDuration += dt;
}

void SinglePlayMobPoison::AttackByDamageAll() {
    if (hitPlayer && !hitPlayer->IsDie() && skillPoison)
        hitPlayer->AttackBy(skillPoison->damage, transform().Position(), 0, 0);
}

void SinglePlayMobPoison::Destroy() {
    if (isDestroy)
        return;
    isDestroy = true;
    if (skillPoison)
        skillPoison->RemovePoison(this);
}

void SinglePlayMobPoison::OnCollideBegin(platform::Collider& other) {
    // Recorded during the warning too, so a character already standing there is hurt by the first
    // tick.
    if (SinglePlayer* player = CarriedPlayer(other))
        hitPlayer = player;
}

void SinglePlayMobPoison::OnCollideEnd(platform::Collider& other) {
    if (CarriedPlayer(other))
        hitPlayer = nullptr;
}

}  // namespace tqv
