/*
 * Fires a timed volley: MakeSkill checks that there is a target and starts the routine, which then
 * looks for a target again, restarts the cooldown, launches and waits on each pass.
 */
#include "skills/player/cooldown/SinglePlaySkillGiganticMissile.h"

#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayGiganticMissile.h"

namespace tqv {

// Without a target the volley would end at its first shot; no routine is started for it.
void SinglePlaySkillGiganticMissile::MakeSkill() {
    if (FacingTarget())
        StartRoutine(MakeGiganticMissile());
}

void SinglePlaySkillGiganticMissile::RemoveGiganticMissile(SinglePlayGiganticMissile* missile) {
    RemoveProjectile(missile);
}

platform::Routine SinglePlaySkillGiganticMissile::MakeGiganticMissile() {
    for (int shot = 0; static_cast<float>(shot) < Count(); ++shot) {
        platform::Transform* target = FacingTarget();
        if (!target)
            co_return;
        // With a Count of 3 and a delay of 0.2 the last restart comes about 0.4 seconds after the
        // first, so the cooldown runs from the end of the volley.
        RestartCooldown();
        auto* missile = TakeProjectile<SinglePlayGiganticMissile>();
        if (!missile)
            co_return;
        missile->Init(this, target->Position());
        // One launch sound stands for the whole volley.
        if (shot == 0) {
            static const std::string launchSound = kLaunchSound;
            SoundManager::PlayOneShotSFX(launchSound, missile->transform().Position(), &missile->transform());
        }
        AddLive(missile);
        co_await platform::WaitForSeconds{GiganticMissileDelay};
    }
}

}  // namespace tqv
