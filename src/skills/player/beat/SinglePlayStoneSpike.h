#pragma once
// The stone spike's row: lies on the ground at Range ahead of the character; its spikes rise one
// by one, effectTime apart, stand until the duration, then fall one by one in the same order, and
// the row ends when the last has fallen. Every mob that comes into contact is hit.
#include <vector>

#include "skills/player/beat/PlacedStrike.h"

namespace platform {
class GameObject;
}

namespace tqv {

class BeatLauncher;

class SinglePlayStoneSpike : public PlacedStrike {
public:
    static constexpr const char* kHitSound = "Single_Hit_Sword06";

    void Init(BeatLauncher* launcher, float standSeconds, const platform::Vector3& facing);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;

    float effectTime = 0.1f;
    float curEffectTime = 0;
    std::vector<platform::GameObject*> goEffects;
    int idxEff = 0;
    int idxDest = 0;
    BeatLauncher* skillStoneSpike = nullptr;
};

}  // namespace tqv
