#pragma once
// The wind shot: at each attack beat a volley of Count piercing shots, Delay apart, each at the
// nearest target in the skill's cone; the volley ends at the first shot that finds no target.
#include "skills/player/AimedVolley.h"

namespace tqv {

class SinglePlaySkillWindShot : public AimedVolley {
public:
    static constexpr const char* kShotKey = "SinglePlayWindShot";
    static constexpr const char* kSpawnSound = "Single_Skill_WindShot";

    SinglePlaySkillWindShot() : AimedVolley(kShotKey, kSpawnSound) {}

    float Delay = 0.2f;

protected:
    float ShotDelay() const override { return Delay; }
    Projectile* Fire(const platform::Vector3& at) override;
};

}  // namespace tqv
