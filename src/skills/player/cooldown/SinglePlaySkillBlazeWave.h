#pragma once
// The blaze aura: one aura of the skill's Range around the character, hitting every Duration seconds.
#include "skills/player/cooldown/FireAuraLauncher.h"

namespace tqv {

class SinglePlaySkillBlazeWave : public FireAuraLauncher {
public:
    static constexpr const char* kAuraKey = "SinglePlayBlazeWave";
    static constexpr const char* kSound = "Single_Skill_BlazeWave";

    SinglePlaySkillBlazeWave() : FireAuraLauncher(kAuraKey, kSound) {}
};

}  // namespace tqv
