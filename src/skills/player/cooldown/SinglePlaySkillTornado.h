#pragma once
// The tornado: when the cooldown is due, a ring of Count tornadoes that orbit the character for
// the level's duration, faster with its speed. Every reset (learning, level-up) replaces the ring
// at once with one of the new numbers that keeps the current cycle's remaining lifetime.
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

class SinglePlayTornado;

class SinglePlaySkillTornado : public CooldownLauncher {
public:
    static constexpr const char* kTornadoKey = "SinglePlayTornado";
    static constexpr const char* kLaunchSound = "Single_Skill_Tornado";

    SinglePlaySkillTornado() : CooldownLauncher(kTornadoKey) {}

    void Active() override { PlayerSkill::Active(); }
    void ResetSkill() override;
    void MakeSkill() override;
    void RemoveTornado(SinglePlayTornado* tornado);

private:
    // A ring of Count tornadoes that have lived `elapsed` seconds; each may restart the cooldown.
    void LayRing(float elapsed, bool restartCooldown);
};

}  // namespace tqv
