#pragma once
// Passive: raises the range factor of every skill.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillMezrael : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
