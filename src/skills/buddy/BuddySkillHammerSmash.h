#pragma once
// Hammer smashes at the skill's reach toward the buddy's target, Delay apart; the launch sound
// plays at the first one only.
#include "skills/buddy/BuddyLauncher.h"

namespace tqv {

class BuddySkillHammerSmash : public BuddyLauncher {
public:
    static constexpr const char* kHammerKey = "BuddyHammerSmash";
    static constexpr const char* kLaunchSound = "Single_Skill_StoneHammer";

    BuddySkillHammerSmash() : BuddyLauncher(kHammerKey) {}

    void Active() override;

    float Delay = 0.1f;

protected:
    bool MakeShot(int index, Mob& target) override;
    float ShotDelay() const override { return Delay; }
};

}  // namespace tqv
