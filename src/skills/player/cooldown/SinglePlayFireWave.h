#pragma once
// The inferno aura around the character; its hits slow through the skill's slow entry.
#include "skills/player/cooldown/FireAura.h"

namespace tqv {

class SinglePlayFireWave : public FireAura {
protected:
    bool DropsDeadMobsAtTick() const override { return false; }
};

}  // namespace tqv
