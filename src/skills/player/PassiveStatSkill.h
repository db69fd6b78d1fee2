#pragma once
// Base of the passive stat skills: each level row's damage value is the total bonus at that level,
// so learning and every level-up add the difference to the previous level's value to one in-run
// stat of the stat manager.
#include "battle/PlayerSkill.h"

namespace tqv {

class StatManager;

class PassiveStatSkill : public PlayerSkill {
public:
    // The amount already applied to the stat manager.
    float PrevValue() const { return prevValue; }

protected:
    void ResetSkill() override;
    // Adds delta to the skill's stat.
    virtual void Apply(StatManager& stats, float delta) = 0;

    float prevValue = 0;
};

}  // namespace tqv
