#pragma once
// The fireball's missile: flies flat and straight from beside the character towards the point it
// was aimed at, bursts on the first mob or gold box it touches and fades after its lifetime.
#include "skills/player/FlatShot.h"

namespace tqv {

class SinglePlayMissile : public FlatShot {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    SinglePlayMissile() : FlatShot(10) {}

    void OnCollideBegin(platform::Collider& other) override;
};

}  // namespace tqv
