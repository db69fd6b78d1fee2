/*
 * Runs the shared volley, in which each shot takes a hammer, sets it up toward the target's
 * current position and lists it for stepping.
 */
#include "skills/buddy/BuddySkillHammerSmash.h"

#include "battle/Buddy.h"
#include "battle/Mob.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyHammerSmash.h"

namespace tqv {

void BuddySkillHammerSmash::Active() {
    StartRoutine(MakeVolley());
}

bool BuddySkillHammerSmash::MakeShot(int index, Mob& target) {
    const platform::Vector3 toTarget =
        (target.transform().Position() - owner->transform().Position()).Normalized();
    BuddyHammerSmash* hammer = TakeProjectile<BuddyHammerSmash>();
    if (!hammer)
        return false;
    hammer->Init(this, Duration(), toTarget);
    // A failed take has already returned, so the launch sound never plays without a hammer.
    if (index == 0) {
        static const std::string launchSound = kLaunchSound;
        SoundManager::PlayOneShotSFX(launchSound, hammer->transform().Position());
    }
    AddLive(hammer);
    return true;
}

}  // namespace tqv
