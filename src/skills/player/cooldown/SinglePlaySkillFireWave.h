#pragma once
// The inferno aura: the blaze aura whose every new aura raises the skill's slow by 0.5 (from a zero
// entry: rate 100, duration 1, slow 0.5), level-ups included.
#include "skills/player/cooldown/FireAuraLauncher.h"

namespace tqv {

class SinglePlaySkillFireWave : public FireAuraLauncher {
public:
    static constexpr const char* kAuraKey = "SinglePlayFireWave";
    static constexpr const char* kSound = "Single_Skill_FireWave";
    static constexpr float kSlowStep = 0.5f;

    SinglePlaySkillFireWave() : FireAuraLauncher(kAuraKey, kSound) {}

protected:
    void OnMakeAura() override;
};

}  // namespace tqv
