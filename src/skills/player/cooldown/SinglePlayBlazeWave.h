#pragma once
// The blaze aura around the character.
#include "skills/player/cooldown/FireAura.h"

namespace tqv {

class SinglePlayBlazeWave : public FireAura {
protected:
    bool DropsDeadMobsAtTick() const override { return true; }
};

}  // namespace tqv
