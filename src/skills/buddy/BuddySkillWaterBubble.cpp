/*
 * Runs the shared volley and hands each bubble the target's position at launch together with the
 * skill's height curve.
 */
#include "skills/buddy/BuddySkillWaterBubble.h"

#include "battle/Mob.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyWaterBubble.h"

namespace tqv {

void BuddySkillWaterBubble::Active() {
    StartRoutine(MakeVolley());
}

bool BuddySkillWaterBubble::MakeShot(int index, Mob& target) {
    BuddyWaterBubble* bubble = TakeProjectile<BuddyWaterBubble>();
    if (!bubble)
        return false;
    bubble->Init(this, target.transform().Position(), animationCurve);
    if (index == 0) {
        static const std::string launchSound = kLaunchSound;
        SoundManager::PlayOneShotSFX(launchSound, bubble->transform().Position());
    }
    // Listed only once set up, so the first step never meets values from an earlier life.
    AddLive(bubble);
    return true;
}

}  // namespace tqv
