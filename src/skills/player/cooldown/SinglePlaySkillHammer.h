#pragma once
// The thunder hammer: when the cooldown is due, a volley of Count hammers, HammerDelay apart, each
// thrown at the farthest target in the facing cone at its own shot. The volley ends at the first
// shot that finds no target; each shot that finds one restarts the cooldown.
#include "platform/Routine.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayHammer;

class SinglePlaySkillHammer : public CooldownLauncher {
public:
    static constexpr const char* kHammerKey = "SinglePlayHammer";
    static constexpr const char* kLaunchSound = "Single_Skill_Hammer";

    SinglePlaySkillHammer() : CooldownLauncher(kHammerKey) {}

    void MakeSkill() override;
    void RemoveHammer(SinglePlayHammer* hammer);

    float HammerDelay = 0.2f;

private:
    platform::Routine MakeHammer();
};

}  // namespace tqv
