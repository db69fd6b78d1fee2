/*
 * Shows where a mob is about to dash and sets the dash going. Init fixes the end point, turns the
 * mark toward it and gives the mob two nested callbacks, one for the end of the stop and one for
 * the arrival. From then on the dash runs without this object, while Proc only fills the bar and
 * hands the warning back to its skill.
 */
#include "skills/mob/SinglePlayMobDashAttack.h"

#include <algorithm>

#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/mob/SinglePlayMobSkillDashAttack.h"

namespace tqv {

void SinglePlayMobDashAttack::Init(SinglePlayMobSkillDashAttack* skill) {
    skillDashAttack = skill;
    Mob* mob = skill ? skill->owner : nullptr;
    if (!mob)
        return;
    const platform::Vector3 from = mob->transform().Position();
    transform().SetPosition(from);
    PlayManager* manager = mob->SinglePlayManager();
    const SinglePlayer* player = manager ? manager->GetRandomPlayer() : nullptr;
    const platform::Vector3 toward = player ? player->transform().Position() - from : platform::Vector3{};
    // The dash covers the skill's full distance however near the player is: from the origin toward
    // (3, 0, 4) with a distance of 10 it ends at (6, 0, 8).
    endPoint_ = from + toward.Normalized() * skill->distance;
    if (goIndicator) {
        const platform::Vector3 flat{endPoint_.x - from.x, 0, endPoint_.z - from.z};
        if (flat.SqrMagnitude() > 0)
            goIndicator->transform().SetRotation(platform::Quaternion::LookRotation(flat));
        Show(goIndicator, true);
    }
    limitTime = skill->limitTime;
    curLimitTime = 0;
    // The dash itself: after the stop, at the skill's speed to the end point, then the mob's own.
    const float dashSpeed = skill->speed;
    const platform::Vector3 end = endPoint_;
    // The callbacks hold copies and a handle, never this: the warning may be gone by the time they
    // run, and the mob may be too, so each asks the handle first.
    platform::Handle<Mob> dasher(mob);
    mob->StopMoving(limitTime, [dasher, dashSpeed, end] {
        Mob* running = dasher.Get();
        if (!running)
            return;
        running->SetMoveSpeed(dashSpeed);
        running->SetMoveDestination(end, [dasher] {
            if (Mob* arrived = dasher.Get())
                arrived->SetMoveSpeed(arrived->GetMoveSpeed());
        });
    });
}

void SinglePlayMobDashAttack::Proc() {
    // With a limit of 0 this branch is skipped, so the division below never meets a zero.
    if (curLimitTime < limitTime) {
        curLimitTime += platform::Time::DeltaTime();
        GrowBar(goIndicatorFx, goIndicatorRange, std::min(1.0f, curLimitTime / limitTime));
        return;
    }
    Destroy();
}

void SinglePlayMobDashAttack::Destroy() {
    // Only the skill's current warning is removed; a late or repeated call does nothing.
    if (skillDashAttack && skillDashAttack->singlePlayMobDashAttack == this)
        skillDashAttack->RemoveDashAttack();
}

}  // namespace tqv
