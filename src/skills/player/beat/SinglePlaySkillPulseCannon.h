#pragma once
// The pulse cannon: at each attack beat one beam that follows the character for Duration and hurts
// every mob in it on a fixed tick.
#include "skills/player/BeatLauncher.h"

namespace tqv {

class SinglePlaySkillPulseCannon : public BeatLauncher {
public:
    static constexpr const char* kBeamKey = "SinglePlayPulseCannon";
    static constexpr const char* kSpawnSound = "Single_Skill_PulseCannon";

    SinglePlaySkillPulseCannon() : BeatLauncher(kBeamKey) {}

    void Active() override;
};

}  // namespace tqv
