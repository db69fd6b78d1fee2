#pragma once
// The zigzag fire rays: when the cooldown is due, Count rays in pairs `delay` apart (all at once
// when it is 0), one of each pair zigzagging up the field and the other down, across a band of
// width Range centred on the character.
#include "platform/Routine.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlaySkillFireRay : public CooldownLauncher {
public:
    static constexpr const char* kRayKey = "SinglePlayFireRay";

    SinglePlaySkillFireRay() : CooldownLauncher(kRayKey) {}

    void Active() override { PlayerSkill::Active(); }
    void MakeSkill() override;

    float delay = 0;

private:
    void makeRay();
    platform::Routine makeRayWithDelay();
    // The ray of index i from the character's position now.
    void MakeOne(int i);
};

}  // namespace tqv
