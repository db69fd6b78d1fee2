/*
 * Runs the shared volley, giving each shot the target's position at the moment it is made.
 */
#include "skills/buddy/BuddySkillWindShot.h"

#include "battle/Mob.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyWindShot.h"

namespace tqv {

void BuddySkillWindShot::Active() {
    StartRoutine(MakeVolley());
}

bool BuddySkillWindShot::MakeShot(int index, Mob& target) {
    BuddyWindShot* shot = TakeProjectile<BuddyWindShot>();
    // Returning false ends the whole volley, so an empty pool is not asked again for the remaining
    // shots.
    if (!shot)
        return false;
    shot->Init(this, target.transform().Position());
    if (index == 0) {
        static const std::string launchSound = kLaunchSound;
        SoundManager::PlayOneShotSFX(launchSound, shot->transform().Position());
    }
    AddLive(shot);
    return true;
}

}  // namespace tqv
