/*
 * Reaches the launcher through a handle only, so a launcher that is gone yields no owner and gets
 * no removal request.
 */
#include "skills/buddy/BuddyProjectile.h"

#include "skills/buddy/BuddyLauncher.h"

namespace tqv {

Buddy* BuddyProjectile::owner() const {
    const BuddyLauncher* launcher = launcher_.Get();
    return launcher ? launcher->Owner() : nullptr;
}

void BuddyProjectile::OnEnable() {
    Projectile::OnEnable();
    returned_ = false;
}

void BuddyProjectile::OnDestroyed() {
    if (BuddyLauncher* launcher = launcher_.Get())
        launcher->RemoveProjectile(this);
}

}  // namespace tqv
