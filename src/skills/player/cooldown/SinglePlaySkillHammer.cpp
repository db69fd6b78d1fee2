/*
 * Throws a timed volley from a routine that MakeSkill starts; the target is chosen anew on each
 * pass, since the wait between hammers gives the earlier one time to move or vanish.
 */
#include "skills/player/cooldown/SinglePlaySkillHammer.h"

#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayHammer.h"

namespace tqv {

// Without a target the volley would end at its first shot; no routine is started for it.
void SinglePlaySkillHammer::MakeSkill() {
    if (FacingTarget())
        StartRoutine(MakeHammer());
}

void SinglePlaySkillHammer::RemoveHammer(SinglePlayHammer* hammer) {
    RemoveProjectile(hammer);
}

platform::Routine SinglePlaySkillHammer::MakeHammer() {
    for (int shot = 0; static_cast<float>(shot) < Count(); ++shot) {
        platform::Transform* target = FacingTarget();
        if (!target)
            co_return;
        // Comes before the take, so a shot that gets no hammer ends the volley with the cooldown
        // already spent.
        RestartCooldown();
        auto* hammer = TakeProjectile<SinglePlayHammer>();
        if (!hammer)
            co_return;
        hammer->Init(this, target->Position());
        static const std::string launchSound = kLaunchSound;
        // Played for each hammer, at the position it has after Init.
        SoundManager::PlayOneShotSFX(launchSound, hammer->transform().Position(), &hammer->transform());
        AddLive(hammer);
        co_await platform::WaitForSeconds{HammerDelay};
    }
}

}  // namespace tqv
