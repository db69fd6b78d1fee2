#pragma once
// Passive: raises the character's move speed.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillSpeed : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
