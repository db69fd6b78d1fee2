#pragma once
// Base of the fire rays: each lives for the level row's duration and moves at the row's speed on
// its kind's path, hitting every living mob and breaking every gold box it passes through.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class CooldownLauncher;

class FireRayShot : public CooldownProjectile {
public:
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

protected:
    void Launch(CooldownLauncher* launcher, const platform::Vector3& start);
    // One frame on the path, after the life's count, at the row's speed over a life of lifetime.
    virtual void Move(float dt, float speed, float lifetime) = 0;
    void OnDestroyed() override;

    float curDestroyTime = 0;

private:
    CooldownLauncher* skill_ = nullptr;
};

}  // namespace tqv
