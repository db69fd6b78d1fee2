#pragma once
// The water bubble: at each attack beat a volley of Count bubbles, Delay apart, each lobbed at the
// nearest target in the skill's cone; the volley ends at the first lob that finds no target.
#include "platform/AnimationCurve.h"
#include "platform/Routine.h"
#include "skills/player/BeatLauncher.h"

namespace tqv {

class SinglePlaySkillWaterBubble : public BeatLauncher {
public:
    static constexpr const char* kBubbleKey = "SinglePlayWaterBubble";
    static constexpr const char* kSpawnSound = "Single_Skill_WaterBubble";

    SinglePlaySkillWaterBubble() : BeatLauncher(kBubbleKey) {}

    void Active() override;

    platform::AnimationCurve animationCurve;
    float Delay = 0.2f;

private:
    platform::Routine MakeWaterBubble();
};

}  // namespace tqv
