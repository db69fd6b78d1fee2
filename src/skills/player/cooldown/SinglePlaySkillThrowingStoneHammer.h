#pragma once
// The bouncing hammer: when the cooldown is due, a volley of Count hammers, ThrowingStoneHammerDelay
// apart, each thrown from the character's feet towards the farthest target in the facing cone at
// its own shot. The volley ends at the first shot that finds no target.
#include "platform/Routine.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayThrowingStoneHammer;

class SinglePlaySkillThrowingStoneHammer : public CooldownLauncher {
public:
    static constexpr const char* kHammerKey = "SinglePlayThrowingStoneHammer";

    SinglePlaySkillThrowingStoneHammer() : CooldownLauncher(kHammerKey) {}

    void MakeSkill() override;
    void RemoveThrowingStoneHammer(SinglePlayThrowingStoneHammer* hammer);

    float ThrowingStoneHammerDelay = 0.2f;

private:
    platform::Routine MakeThrowingStoneHammer();
};

}  // namespace tqv
