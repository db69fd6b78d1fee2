#pragma once
// The dark star: when the cooldown is due, Count stars at once in random oblique directions (at
// least angleOffset from both axes); they bounce on the screen edges for Duration seconds.
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayDarkStar;

class SinglePlaySkillDarkStar : public CooldownLauncher {
public:
    static constexpr const char* kStarKey = "SinglePlayDarkStar";
    static constexpr const char* kLaunchSound = "Single_Skill_DarkStar";

    SinglePlaySkillDarkStar() : CooldownLauncher(kStarKey) {}

    void Active() override { PlayerSkill::Active(); }
    void MakeSkill() override;
    void RemoveDarkStar(SinglePlayDarkStar* star);

    float angleOffset = 10;
};

}  // namespace tqv
