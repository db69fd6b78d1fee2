/*
 * Ends the missile at its first gold box or living mob; dead mobs and other colliders let it pass.
 */
#include "skills/player/SinglePlayMissile.h"

#include "battle/Mob.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

void SinglePlayMissile::OnCollideBegin(platform::Collider& other) {
    if (BreakGoldBox(other))
        Explosion();
    Mob* mob = LivingMob(other);
    // Explosion sets isDestroy, so a missile that broke a box stops here.
    if (!mob || !skill || isDestroy)
        return;
    Hit(*mob, *skill);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    Explosion();
}

}  // namespace tqv
