#pragma once
// The bouncing hammer: thrown from the character's feet, bouncing on the screen edges and off every
// mob it hits until its flight time is over.
#include "skills/player/cooldown/ThrowingHammer.h"

namespace tqv {

class SinglePlaySkillThrowingStoneHammer;

class SinglePlayThrowingStoneHammer : public ThrowingHammer {
public:
    void Init(SinglePlaySkillThrowingStoneHammer* launcher, const platform::Vector3& direction);

    SinglePlaySkillThrowingStoneHammer* skillThrowingStoneHammer = nullptr;
};

}  // namespace tqv
