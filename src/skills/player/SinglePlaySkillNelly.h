#pragma once
// Passive: raises the knockback factor of every skill.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillNelly : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
