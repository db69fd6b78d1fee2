#pragma once
// Water bubbles lobbed at the buddy's target, Delay apart, along the skill's height curve; the
// launch sound plays at the first one only.
#include "platform/AnimationCurve.h"
#include "skills/buddy/BuddyLauncher.h"

namespace tqv {

class BuddySkillWaterBubble : public BuddyLauncher {
public:
    static constexpr const char* kBubbleKey = "BuddyWaterBubble";
    static constexpr const char* kLaunchSound = "Single_Skill_WaterBubble";

    BuddySkillWaterBubble() : BuddyLauncher(kBubbleKey) {}

    void Active() override;

    // Height above the start over the flight fraction.
    platform::AnimationCurve animationCurve;
    float Delay = 0.2f;

protected:
    bool MakeShot(int index, Mob& target) override;
    float ShotDelay() const override { return Delay; }
};

}  // namespace tqv
