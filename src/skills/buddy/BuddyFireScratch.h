#pragma once
// The fire scratch's claw mark: raised half a unit and laid flat, facing the target.
#include "skills/buddy/BuddyStrike.h"

namespace tqv {

class BuddySkillFireScratch;

class BuddyFireScratch : public BuddyStrike {
public:
    static constexpr const char* kHitSound = "Single_Hit_Sword06";

    BuddyFireScratch() : BuddyStrike(0.5f, -90, kHitSound) {}

    void Init(BuddySkillFireScratch* skill, float lifetime, const platform::Vector3& toTarget);

    BuddySkillFireScratch* skillFireScratch = nullptr;
};

}  // namespace tqv
