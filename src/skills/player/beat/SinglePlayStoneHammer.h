#pragma once
// The stone hammer's strike: lies flat on the ground at Range ahead of the character for its
// duration and hits every mob that comes into contact, silently.
#include "skills/player/beat/PlacedStrike.h"

namespace tqv {

class BeatLauncher;

class SinglePlayStoneHammer : public PlacedStrike {
public:
    void Init(BeatLauncher* launcher, float standSeconds, const platform::Vector3& facing);
    void OnCollideBegin(platform::Collider& other) override;

    BeatLauncher* skillStoneHammer = nullptr;
};

}  // namespace tqv
