#pragma once
// Passive: raises the share of incoming damage removed.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillTacion : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
