#pragma once
// Piercing wind shots at the buddy's target, Delay apart; the launch sound plays at the first one
// only.
#include "skills/buddy/BuddyLauncher.h"

namespace tqv {

class BuddySkillWindShot : public BuddyLauncher {
public:
    static constexpr const char* kShotKey = "BuddyWindShot";
    static constexpr const char* kLaunchSound = "Single_Skill_WindShot";

    BuddySkillWindShot() : BuddyLauncher(kShotKey) {}

    void Active() override;

    float Delay = 0.2f;

protected:
    bool MakeShot(int index, Mob& target) override;
    float ShotDelay() const override { return Delay; }
};

}  // namespace tqv
