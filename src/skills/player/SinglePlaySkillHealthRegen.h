#pragma once
// Passive: raises the share of max health regained at each regeneration tick.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillHealthRegen : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
