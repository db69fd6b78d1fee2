#pragma once
// The hell fire: at each attack beat a volley of Count shots, HellFireDelay apart, at the nearest
// target in the skill's cone; once the target is gone the volley keeps firing at the last point it
// aimed at, and it ends only when it has never aimed.
#include "platform/Routine.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

class SinglePlaySkillHellFire : public BeatLauncher {
public:
    static constexpr const char* kShotKey = "SinglePlayHellFire";
    static constexpr const char* kSpawnSound = "Single_Skill_Hellfire";

    SinglePlaySkillHellFire() : BeatLauncher(kShotKey) {}

    void Active() override;

    float HellFireDelay = 0.1f;

private:
    platform::Routine MakeHellFire();
};

}  // namespace tqv
