#pragma once
// Passive: raises max health; the character keeps its share of health through the change.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillHealth : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
