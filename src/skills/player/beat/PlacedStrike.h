#pragma once
// Base of the strikes placed at Range in front of the character along its facing, standing for a
// given duration and hurting every mob that comes into contact (the knife, the excalibur, the
// stone hammer and the stone spike). A hit never ends a strike.
#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class BeatLauncher;

class PlacedStrike : public Projectile {
public:
    // Yaw in degrees of a strike along facing: the unsigned angle from (-1, 0, 0), taken the long
    // way round when the facing points to negative z.
    static float FacingYaw(const platform::Vector3& facing);

    // Ends the strike once it has stood its duration.
    void Proc() override;
    void OnCollideEnd(platform::Collider&) override {}

    float duration = 0;
    float curDestroyTime = 0;

protected:
    // Stands at the character's position + facing x Range, lifted by lift, pitched by pitch
    // degrees, scaled by Size; keeps the launcher's current level row.
    void Place(BeatLauncher* launcher, float standSeconds, const platform::Vector3& facing, float pitch,
               float lift);
    void OnDestroyed() override;

    BeatLauncher* launcher_ = nullptr;
};

}  // namespace tqv
