#pragma once
// The gigantic missile: when the cooldown is due, a volley of Count missiles, GiganticMissileDelay
// apart, each aimed at the farthest target in the facing cone at its own shot. The volley ends at
// the first shot that finds no target; each shot that finds one restarts the cooldown.
#include "platform/Routine.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayGiganticMissile;

class SinglePlaySkillGiganticMissile : public CooldownLauncher {
public:
    static constexpr const char* kMissileKey = "SinglePlayGiganticMissile";
    static constexpr const char* kLaunchSound = "Single_Skill_GiganticMissile";

    SinglePlaySkillGiganticMissile() : CooldownLauncher(kMissileKey) {}

    void MakeSkill() override;
    void RemoveGiganticMissile(SinglePlayGiganticMissile* missile);

    float GiganticMissileDelay = 0.2f;

private:
    platform::Routine MakeGiganticMissile();
};

}  // namespace tqv
