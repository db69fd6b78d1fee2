#pragma once
// Fire bolts at the buddy's target, SecondFireDelay apart, each with its launch sound.
#include "skills/buddy/BuddyLauncher.h"

namespace tqv {

class BuddySkillSecondFire : public BuddyLauncher {
public:
    static constexpr const char* kBoltKey = "BuddySecondFire";
    static constexpr const char* kLaunchSound = "Single_Skill_SecondFire";

    BuddySkillSecondFire() : BuddyLauncher(kBoltKey) {}

    void Active() override;

    float SecondFireDelay = 0.2f;

protected:
    bool MakeShot(int index, Mob& target) override;
    float ShotDelay() const override { return SecondFireDelay; }
};

}  // namespace tqv
