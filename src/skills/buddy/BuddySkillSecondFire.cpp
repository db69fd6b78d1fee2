/*
 * Runs the shared volley, aiming each bolt at where the target stands when that bolt is launched.
 */
#include "skills/buddy/BuddySkillSecondFire.h"

#include "battle/Mob.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddySecondFire.h"

namespace tqv {

void BuddySkillSecondFire::Active() {
    StartRoutine(MakeVolley());
}

bool BuddySkillSecondFire::MakeShot(int, Mob& target) {
    BuddySecondFire* bolt = TakeProjectile<BuddySecondFire>();
    if (!bolt)
        return false;
    bolt->Init(this, target.transform().Position());
    static const std::string launchSound = kLaunchSound;
    // Played after Init, which has moved the pooled bolt to its new start.
    SoundManager::PlayOneShotSFX(launchSound, bolt->transform().Position());
    AddLive(bolt);
    return true;
}

}  // namespace tqv
