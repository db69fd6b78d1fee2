#pragma once
// Base of the buddies' straight shots: from beside the buddy towards the spot they were aimed at,
// its height dropped, for the launcher's Duration. How a shot moves and what a contact does are
// the kind's own.
#include "platform/Math.h"
#include "skills/buddy/BuddyProjectile.h"

namespace tqv {

class BuddyLauncher;

class BuddyFlatShot : public BuddyProjectile {
public:
    void Proc() override;

    float speed = 10;
    float destroyTime = 0;
    float curDestroyTime = 0;
    platform::Vector3 dir{};

protected:
    void Aim(const BuddyLauncher& skill, const platform::Vector3& targetPos);
    // One frame of flight, before the life's count.
    virtual void Move(float dt) = 0;
};

}  // namespace tqv
