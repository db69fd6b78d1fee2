#pragma once
// The meteor: when the cooldown is due, Count meteors meteorDelay apart, each on a random target
// inside the camera's view. The meteors strike and return themselves; the launcher keeps no lists.
#include "platform/Routine.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlaySkillMeteor : public CooldownLauncher {
public:
    static constexpr const char* kMeteorKey = "SinglePlayMeteor";
    static constexpr const char* kLaunchSound = "Single_Skill_Meteor";

    SinglePlaySkillMeteor() : CooldownLauncher(kMeteorKey) {}

    void MakeSkill() override;

    float meteorDelay = 0.2f;

private:
    platform::Routine MakeMeteor();
};

}  // namespace tqv
