#pragma once
// The wind shot: at each attack beat a volley of Count piercing shots, Delay apart, each at the
// nearest target in the skill's cone; the volley ends at the first shot that finds no target.
#include "platform/Routine.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

class SinglePlaySkillWindShot : public BeatLauncher {
public:
    static constexpr const char* kShotKey = "SinglePlayWindShot";
    static constexpr const char* kSpawnSound = "Single_Skill_WindShot";

    SinglePlaySkillWindShot() : BeatLauncher(kShotKey) {}

    void Active() override;

    float Delay = 0.2f;

private:
    platform::Routine MakeWindShot();
};

}  // namespace tqv
