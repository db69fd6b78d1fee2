/*
 * Throws its volley from a routine that looks for a target afresh at each shot and waits between
 * shots. A hammer is taken from the base launcher, initialised with a flat direction, then put on
 * the live list; it goes back through the remove call.
 */
#include "skills/player/cooldown/SinglePlaySkillThrowingStoneHammer.h"

#include "battle/SinglePlayer.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/CooldownProjectile.h"
#include "skills/player/cooldown/SinglePlayThrowingStoneHammer.h"

namespace tqv {

// Without a target the volley would end at its first shot; no routine is started for it.
void SinglePlaySkillThrowingStoneHammer::MakeSkill() {
    if (FacingTarget())
        StartRoutine(MakeThrowingStoneHammer());
}

void SinglePlaySkillThrowingStoneHammer::RemoveThrowingStoneHammer(SinglePlayThrowingStoneHammer* hammer) {
    RemoveProjectile(hammer);
}

platform::Routine SinglePlaySkillThrowingStoneHammer::MakeThrowingStoneHammer() {
    for (int shot = 0; static_cast<float>(shot) < Count(); ++shot) {
        platform::Transform* target = FacingTarget();
        if (!target)
            co_return;
        // Restarted before the hammer is taken, so a shot whose take fails still leaves the
        // cooldown restarted.
        RestartCooldown();
        auto* hammer = TakeProjectile<SinglePlayThrowingStoneHammer>();
        if (!hammer)
            co_return;
        hammer->Init(this,
                     CooldownProjectile::FlatDirection(owner->transform().Position(), target->Position()));
        AddLive(hammer);
        co_await platform::WaitForSeconds{ThrowingStoneHammerDelay};
    }
}

}  // namespace tqv
