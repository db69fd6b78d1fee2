#pragma once
// Base of the buddies' projectiles and strikes. A pooled object: taking it from the pool starts a
// new life; Destroy ends the life once and hands it to its launcher's removal list, from which the
// launcher returns it to the pool at the end of its next step. Contacts reach OnCollideBegin only
// while the life lasts.
#include "platform/Object.h"
#include "skills/player/Projectile.h"

namespace tqv {

class Buddy;
class BuddyLauncher;

class BuddyProjectile : public Projectile {
public:
    void OnCollideBegin(platform::Collider&) override {}
    void OnCollideEnd(platform::Collider&) override {}
    // The launcher's buddy; none once the launcher is gone.
    Buddy* owner() const;

    void OnEnable() override;

protected:
    void OnDestroyed() override;

private:
    friend class BuddyLauncher;
    platform::Handle<BuddyLauncher> launcher_;
    // Set when the launcher has given the object back, so one life is returned once.
    bool returned_ = false;
};

}  // namespace tqv
