/*
 * Keeps the skill under its own type, then leaves the rest of the setup to BuddyStrike.
 */
#include "skills/buddy/BuddyFireScratch.h"

#include "skills/buddy/BuddySkillFireScratch.h"

namespace tqv {

void BuddyFireScratch::Init(BuddySkillFireScratch* skill, float lifetime, const platform::Vector3& toTarget) {
    skillFireScratch = skill;
    BuddyStrike::Init(skill, lifetime, toTarget);
}

}  // namespace tqv
