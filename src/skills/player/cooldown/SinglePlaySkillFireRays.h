#pragma once
// The spiral fire rays: when the cooldown is due, a ring of Count rays at distance Range (one at a
// time `delay` apart, or all at once when it is 0) that spiral in toward the point where the
// character stood, slowing to a stop.
#include "platform/Routine.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlaySkillFireRays : public CooldownLauncher {
public:
    static constexpr const char* kRayKey = "SinglePlayFireRays";

    SinglePlaySkillFireRays() : CooldownLauncher(kRayKey) {}

    void Active() override { PlayerSkill::Active(); }
    void MakeSkill() override;

    float delay = 0;

private:
    void makeRays();
    platform::Routine makeRaysWithDelay();
    // The ray at `degrees` from the world forward axis, around the character's position now.
    void MakeOne(float degrees);
};

}  // namespace tqv
