/*
 * Keeps at most one dash warning alive: takes it from the pool, steps it and returns it. The
 * stored pointer is also what tells the base that the skill has a live hazard.
 */
#include "skills/mob/SinglePlayMobSkillDashAttack.h"

#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"

namespace tqv {

void SinglePlayMobSkillDashAttack::MakeDashAttack() {
    if (!LivingTarget() || singlePlayMobDashAttack)
        return;
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", dashAttackKey);
    auto* warning = object ? object->GetComponent<SinglePlayMobDashAttack>() : nullptr;
    // An object without the component goes back to the pool, so a wrong template does not leak it.
    if (!warning) {
        Log::Error("no dash warning template", dashAttackKey);
        if (object)
            ObjectPoolManager::Instance().Return(dashAttackKey, object);
        return;
    }
    singlePlayMobDashAttack = warning;
    warning->Init(this);
}

void SinglePlayMobSkillDashAttack::Proc() {
    if (singlePlayMobDashAttack)
        singlePlayMobDashAttack->Proc();
}

void SinglePlayMobSkillDashAttack::ClearProc() {
    RemoveDashAttack();
}

void SinglePlayMobSkillDashAttack::RemoveDashAttack() {
    SinglePlayMobDashAttack* warning = singlePlayMobDashAttack;
    if (!warning)
        return;
    // Forgotten before the return, so a second call does nothing and the skill no longer counts as
    // having a hazard.
    singlePlayMobDashAttack = nullptr;
    ObjectPoolManager::Instance().Return(dashAttackKey, &warning->gameObject());
}

}  // namespace tqv
