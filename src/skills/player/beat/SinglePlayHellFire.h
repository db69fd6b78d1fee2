#pragma once
// The hell fire's bolt: flies like the fireball's missile but burns through every mob in its path;
// only a gold box or the end of its lifetime stops it.
#include "skills/player/FlatShot.h"

namespace tqv {

class SinglePlayHellFire : public FlatShot {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    SinglePlayHellFire() : FlatShot(15) {}

    void OnCollideBegin(platform::Collider& other) override;
};

}  // namespace tqv
