#pragma once
// Passive: raises the pickup radius, applied to the character at once.
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillExpRange : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
