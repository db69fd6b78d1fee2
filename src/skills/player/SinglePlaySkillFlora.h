#pragma once
// Passive: raises the run-wide attack factor of every hit.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillFlora : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
