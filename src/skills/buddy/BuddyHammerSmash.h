#pragma once
// The hammer smash's impact: on the ground, upright, facing the target.
#include "skills/buddy/BuddyStrike.h"

namespace tqv {

class BuddySkillHammerSmash;

class BuddyHammerSmash : public BuddyStrike {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    BuddyHammerSmash() : BuddyStrike(0, 0, kHitSound) {}

    void Init(BuddySkillHammerSmash* skill, float lifetime, const platform::Vector3& toTarget);

    BuddySkillHammerSmash* skillHammerSmash = nullptr;
};

}  // namespace tqv
