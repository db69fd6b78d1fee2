#pragma once
// Base of the throwing hammers: a hammer that bounces on the screen edges and off every mob it hits.
#include "platform/Math.h"
#include "skills/player/cooldown/HammerProjectile.h"

namespace platform {
class Camera;
}  // namespace platform

namespace tqv {

class ThrowingHammer : public HammerProjectile {
public:
    void Proc() override;

    float boundOffset = 0.05f;
    platform::Vector2 dir2{};
    platform::Vector2 colNormal{};
    platform::Camera* mainCam = nullptr;

protected:
    // Common start: at position, facing dir, on the main camera.
    void Throw(CooldownLauncher* launcher, const platform::Vector3& position,
               const platform::Vector3& direction);
    // What a hammer adds after the motion and life of a frame in which it bounced on an edge.
    virtual void OnEdgeBounce() {}
    // Reflects dir off the mob's collider at the point closest to the hammer.
    void OnMobHit(platform::Collider& other) override;
    void FaceDir();
};

}  // namespace tqv
