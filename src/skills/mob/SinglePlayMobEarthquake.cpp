/*
 * Runs one earthquake through warning, run and fading, then returns it to the pool. Init resets
 * the state, Update drives the first two phases by two separate timers, and Destroy starts the End
 * routine for the last. Contacts are handled apart from the phases and take their damage from the
 * skill.
 */
#include "skills/mob/SinglePlayMobEarthquake.h"

#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/mob/SinglePlayMobSkillEarthquake.h"

namespace tqv {

void SinglePlayMobEarthquake::Init(SinglePlayMobSkillEarthquake* skill, const platform::Vector3& start,
                                   const platform::Vector3& direction) {
    skillEarthquake = skill;
    const float size = skill ? skill->size : 1;
    transform().SetLocalScale({size, size, size});
    transform().SetPosition(start);
    moveDir = direction.Normalized();
    if (goIndicator) {
        const platform::Vector3 flat{moveDir.x, 0, moveDir.z};
        if (flat.SqrMagnitude() > 0)
            goIndicator->transform().SetRotation(platform::Quaternion::LookRotation(flat));
    }
    Show(goIndicator, true);
    Show(goEffect, false);
    // Pooled objects come back with their old state, so timers and flags are all reset here.
    // Without a skill there is no warning time, and the quake runs at once.
    limitTime = skill ? skill->limitTime : 0;
    curLimitTime = 0;
    curDestroyTime = 0;
    isDestroy = false;
    effectShown_ = false;
}

void SinglePlayMobEarthquake::Update() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    if (curLimitTime < limitTime) {
        curLimitTime += dt;
        GrowBar(goIndicatorFx, goIndicatorRange, std::min(1.0f, curLimitTime / limitTime));
        return;
    }
    // Done once per run; without the flag the particles would be started again every frame.
    if (!effectShown_) {
        effectShown_ = true;
        Show(goIndicator, false);
        Show(goEffect, true);
        if (psEffect)
            psEffect->Play();
    }
    // The step that calls Destroy still moves the quake. At speed 10, destroyTime 1 and frames of
    // 0.25, four steps fill the timer and a fifth ends the run, 12.5 units in all.
    if (curDestroyTime >= destroyTime)
        Destroy();
    else
        curDestroyTime += dt;
    transform().SetPosition(transform().Position() + moveDir * speed * dt);
}

void SinglePlayMobEarthquake::Destroy() {
    // The isDestroy test keeps a second End from starting, which would return the object to the
    // pool twice.
    if (!gameObject().ActiveInHierarchy() || isDestroy)
        return;
    StartRoutine(End());
}

platform::Routine SinglePlayMobEarthquake::End() {
    isDestroy = true;
    if (psEffect)
        psEffect->Stop();
    co_await platform::WaitForSeconds{destroyTime};
    // Leaves the skill's list before going to the pool, so the skill cannot end a hazard that has
    // since been given to someone else. After ClearProc the list is already empty, and this
    // changes nothing.
    if (skillEarthquake)
        skillEarthquake->Forget(this);
    ObjectPoolManager::Instance().Return(kPoolKey, &gameObject());
}

void SinglePlayMobEarthquake::OnCollideBegin(platform::Collider& other) {
    SinglePlayer* player = CarriedPlayer(other);
    // The damage is read at the moment of contact, not copied in Init, so a quake without a skill
    // hurts nobody.
    if (player && !player->IsDie() && skillEarthquake)
        player->AttackBy(skillEarthquake->damage, transform().Position(), 0.5f, 1.5f);
}

}  // namespace tqv
