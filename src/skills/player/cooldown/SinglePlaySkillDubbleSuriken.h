#pragma once
// The returning shuriken: when the cooldown is due, Count shuriken Delay apart (all at once when
// Delay is 0), each at the farthest target in the facing cone; the throwing ends at the first
// throw that finds none.
#include "platform/Routine.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayDubbleSuriken;

class SinglePlaySkillDubbleSuriken : public CooldownLauncher {
public:
    static constexpr const char* kSurikenKey = "SinglePlayDubbleSuriken";

    SinglePlaySkillDubbleSuriken() : CooldownLauncher(kSurikenKey) {}

    void Active() override { PlayerSkill::Active(); }
    void MakeSkill() override;
    void RemoveDubbleSuriken(SinglePlayDubbleSuriken* suriken);

    float Delay = 0.2f;

private:
    // One throw; false when there was no target.
    bool Throw();
    platform::Routine MakeSurikenWithDelay();
};

}  // namespace tqv
