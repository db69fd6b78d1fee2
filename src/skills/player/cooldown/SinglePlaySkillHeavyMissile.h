#pragma once
// The heavy missile: when the cooldown is due, a volley of Count missiles, HeavyMissileDelay apart,
// each aimed at the farthest target in the facing cone at its own shot. The volley ends at the first
// shot that finds no target; each shot that finds one restarts the cooldown.
#include "platform/Routine.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayHeavyMissile;

class SinglePlaySkillHeavyMissile : public CooldownLauncher {
public:
    static constexpr const char* kMissileKey = "SinglePlayHeavyMissile";
    static constexpr const char* kLaunchSound = "Single_Skill_HeavyMissile";

    SinglePlaySkillHeavyMissile() : CooldownLauncher(kMissileKey) {}

    void MakeSkill() override;
    void RemoveHeavyMissile(SinglePlayHeavyMissile* missile);

    float HeavyMissileDelay = 0.2f;

private:
    platform::Routine MakeHeavyMissile();
};

}  // namespace tqv
