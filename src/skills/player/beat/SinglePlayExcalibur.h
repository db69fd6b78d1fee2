#pragma once
// The excalibur's flaming slash: stands upright at Range ahead of the character for its duration
// and cuts every mob that comes into contact, with a sword sound and the hit effect.
#include <string>

#include "skills/player/beat/PlacedStrike.h"

namespace tqv {

class BeatLauncher;

class SinglePlayExcalibur : public PlacedStrike {
public:
    static constexpr const char* kHitSound = "Single_Hit_Sword06";

    void Init(BeatLauncher* launcher, float standSeconds, const platform::Vector3& facing);
    void OnCollideBegin(platform::Collider& other) override;

    std::string hitEffectKey;
    BeatLauncher* skillExcalibur = nullptr;
};

}  // namespace tqv
