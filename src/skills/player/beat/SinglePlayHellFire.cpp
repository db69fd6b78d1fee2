/*
 * Contact handling for a piercing bolt: a gold box sets off Explosion and is removed, while a
 * living mob is hit and the flight goes on.
 */
#include "skills/player/beat/SinglePlayHellFire.h"

#include "battle/Mob.h"
#include "battle/SinglePlayGoldBox.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

void SinglePlayHellFire::OnCollideBegin(platform::Collider& other) {
    if (other.gameObject().CompareTag(kGoldBoxTag)) {
        // Depends on the tag alone, so a tagged object with no SinglePlayGoldBox in its parents
        // still sets it off.
        Explosion();
        if (auto* box = other.gameObject().GetComponentInParent<SinglePlayGoldBox>())
            box->Remove();
        return;
    }
    Mob* mob = LivingMob(other);
    if (!mob || !skill)
        return;
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    Hit(*mob, *skill);
}

}  // namespace tqv
