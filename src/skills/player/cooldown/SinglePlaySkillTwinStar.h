#pragma once
// The twin star: when the cooldown is due, Count stars at once, spread from a random angle by
// 360 / the level's own count, that circle outward from where the character stood.
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayTwinStar;

class SinglePlaySkillTwinStar : public CooldownLauncher {
public:
    static constexpr const char* kStarKey = "SinglePlayTwinStar";

    SinglePlaySkillTwinStar() : CooldownLauncher(kStarKey) {}

    void Active() override { PlayerSkill::Active(); }
    void MakeSkill() override;
    void RemoveTwinStar(SinglePlayTwinStar* star);
};

}  // namespace tqv
