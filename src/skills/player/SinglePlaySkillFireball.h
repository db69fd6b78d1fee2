#pragma once
// The fireball: at each attack beat a volley of Count missiles, FireballDelay apart, each at the
// nearest target in the skill's cone; the volley ends at the first shot that finds no target.
#include "platform/Routine.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

class SinglePlaySkillFireball : public BeatLauncher {
public:
    static constexpr const char* kMissileKey = "SinglePlayMissile";

    SinglePlaySkillFireball() : BeatLauncher(kMissileKey) {}

    void Active() override;

    float FireballDelay = 0.2f;

private:
    platform::Routine MakeFireball();
};

}  // namespace tqv
