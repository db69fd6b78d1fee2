#pragma once
// Base of the beat shots that fly flat and straight from beside the character towards the point
// they were aimed at and fade after the launcher's Duration; what a contact does is the kind's own.
#include <string>

#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class BeatLauncher;

class FlatShot : public Projectile {
public:
    void Init(BeatLauncher* launcher, const platform::Vector3& targetPos);
    void Proc() override;
    // The hit effect at the shot, then the end of its life.
    void Explosion();
    void OnCollideEnd(platform::Collider&) override {}

    float speed;
    float destroyTime = 0;
    float curDestroyTime = 0;
    std::string hitEffectKey;
    platform::Vector3 dir{};

protected:
    explicit FlatShot(float flightSpeed) : speed(flightSpeed) {}
    void OnDestroyed() override;

    BeatLauncher* skill = nullptr;
};

}  // namespace tqv
