/*
 * Runs the shared volley and, for each shot, sets up one scratch, plays a random sound at it and
 * lists it for stepping.
 */
#include "skills/buddy/BuddySkillFireScratch.h"

#include "battle/Buddy.h"
#include "battle/Mob.h"
#include "framework/SoundManager.h"
#include "platform/Random.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyFireScratch.h"

namespace tqv {

void BuddySkillFireScratch::Active() {
    StartRoutine(MakeVolley());
}

bool BuddySkillFireScratch::MakeShot(int, Mob& target) {
    // The owner needs no test here, since MakeVolley calls this only with a target read from an
    // existing owner.
    const platform::Vector3 toTarget =
        (target.transform().Position() - owner->transform().Position()).Normalized();
    BuddyFireScratch* scratch = TakeProjectile<BuddyFireScratch>();
    if (!scratch)
        return false;
    scratch->Init(this, Duration(), toTarget);
    const int pick = platform::Random::Engine().Range(0, static_cast<int>(soundKeys.size()));
    SoundManager::PlayOneShotSFX(soundKeys[static_cast<std::size_t>(pick)], scratch->transform().Position());
    AddLive(scratch);
    return true;
}

}  // namespace tqv
