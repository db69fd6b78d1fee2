/*
 * Keeps the skill under its own type, then leaves the rest of the setup to BuddyStrike.
 */
#include "skills/buddy/BuddyHammerSmash.h"

#include "skills/buddy/BuddySkillHammerSmash.h"

namespace tqv {

void BuddyHammerSmash::Init(BuddySkillHammerSmash* skill, float lifetime, const platform::Vector3& toTarget) {
    skillHammerSmash = skill;
    BuddyStrike::Init(skill, lifetime, toTarget);
}

}  // namespace tqv
