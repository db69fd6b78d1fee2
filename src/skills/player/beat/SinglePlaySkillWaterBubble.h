#pragma once
// The water bubble: at each attack beat a volley of Count bubbles, Delay apart, each lobbed at the
// nearest target in the skill's cone; the volley ends at the first lob that finds no target.
#include "platform/AnimationCurve.h"
#include "skills/player/AimedVolley.h"

namespace tqv {

class SinglePlaySkillWaterBubble : public AimedVolley {
public:
    static constexpr const char* kBubbleKey = "SinglePlayWaterBubble";
    static constexpr const char* kSpawnSound = "Single_Skill_WaterBubble";

    SinglePlaySkillWaterBubble() : AimedVolley(kBubbleKey, kSpawnSound) {}

    platform::AnimationCurve animationCurve;
    float Delay = 0.2f;

protected:
    float ShotDelay() const override { return Delay; }
    Projectile* Fire(const platform::Vector3& at) override;
};

}  // namespace tqv
