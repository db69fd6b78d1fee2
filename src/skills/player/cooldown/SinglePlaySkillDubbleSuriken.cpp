/*
 * Throws a volley either in a plain loop or in a timed routine; both go through Throw, whose false
 * result ends the volley.
 */
#include "skills/player/cooldown/SinglePlaySkillDubbleSuriken.h"

#include "battle/SinglePlayer.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayDubbleSuriken.h"

namespace tqv {

void SinglePlaySkillDubbleSuriken::MakeSkill() {
    if (Delay != 0) {
        StartRoutine(MakeSurikenWithDelay());
        return;
    }
    for (int i = 0; static_cast<float>(i) < Count(); ++i)
        if (!Throw())
            return;
}

platform::Routine SinglePlaySkillDubbleSuriken::MakeSurikenWithDelay() {
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        if (!Throw())
            co_return;
        // Count is asked again before the next throw, so a volley under way follows a change in
        // it.
        co_await platform::WaitForSeconds{Delay};
    }
}

bool SinglePlaySkillDubbleSuriken::Throw() {
    platform::Transform* target = FacingTarget();
    if (!target)
        return false;
    // Restarted only once a target is found. A take that fails after this has still spent the
    // cooldown.
    RestartCooldown();
    auto* suriken = TakeProjectile<SinglePlayDubbleSuriken>();
    if (!suriken)
        return false;
    const platform::Vector3 from = owner->transform().Position();
    platform::Vector3 dir = target->Position() - from;
    // Height is dropped before normalizing, so the direction stays level and of full length.
    dir.y = 0;
    suriken->Init(this, dir.Normalized());
    AddLive(suriken);
    return true;
}

void SinglePlaySkillDubbleSuriken::RemoveDubbleSuriken(SinglePlayDubbleSuriken* suriken) {
    RemoveProjectile(suriken);
}

}  // namespace tqv
