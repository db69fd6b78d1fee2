#pragma once
// The fireball: at each attack beat a volley of Count missiles, FireballDelay apart, each at the
// nearest target in the skill's cone; the volley ends at the first shot that finds no target.
#include "skills/player/AimedVolley.h"

namespace tqv {

class SinglePlaySkillFireball : public AimedVolley {
public:
    static constexpr const char* kMissileKey = "SinglePlayMissile";
    static constexpr const char* kFireSound = "Single_Skill_SecondFire";

    SinglePlaySkillFireball() : AimedVolley(kMissileKey, kFireSound) {}

    float FireballDelay = 0.2f;

protected:
    float ShotDelay() const override { return FireballDelay; }
    Projectile* Fire(const platform::Vector3& at) override;
};

}  // namespace tqv
