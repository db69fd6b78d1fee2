/*
 * Runs a volley as a routine that spans several frames: MakeSkill only opens it, and each pass
 * picks a target, restarts the cooldown, launches one missile and sleeps.
 */
#include "skills/player/cooldown/SinglePlaySkillHeavyMissile.h"

#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayHeavyMissile.h"

namespace tqv {

// Without a target the volley would end at its first shot; no routine is started for it.
void SinglePlaySkillHeavyMissile::MakeSkill() {
    if (FacingTarget())
        StartRoutine(MakeHeavyMissile());
}

void SinglePlaySkillHeavyMissile::RemoveHeavyMissile(SinglePlayHeavyMissile* missile) {
    RemoveProjectile(missile);
}

platform::Routine SinglePlaySkillHeavyMissile::MakeHeavyMissile() {
    // Count is read on each pass, so a change during the volley lengthens or shortens it.
    for (int shot = 0; static_cast<float>(shot) < Count(); ++shot) {
        platform::Transform* target = FacingTarget();
        if (!target)
            co_return;
        RestartCooldown();
        auto* missile = TakeProjectile<SinglePlayHeavyMissile>();
        if (!missile)
            co_return;
        // The missile receives the target's position at launch, not the target itself, so Init
        // gets no link to follow it by.
        missile->Init(this, target->Position());
        static const std::string launchSound = kLaunchSound;
        SoundManager::PlayOneShotSFX(launchSound, missile->transform().Position(), &missile->transform());
        AddLive(missile);
        co_await platform::WaitForSeconds{HeavyMissileDelay};
    }
}

}  // namespace tqv
