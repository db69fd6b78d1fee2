#pragma once
// Passive: raises the stun factor of every skill.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillDolores : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
