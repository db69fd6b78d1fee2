#pragma once
// Passive: raises the size factor of every skill.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillSkillSize : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
