#pragma once
// Passive: raises the cooldown factor of every skill (and so the attack beat).
#include "skills/player/PassiveStatSkill.h"

namespace tqv {

class SinglePlaySkillArisa : public PassiveStatSkill {
protected:
    void Apply(StatManager& stats, float delta) override;
};

}  // namespace tqv
