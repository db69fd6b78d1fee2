/*
 * Ties a strip to the skill that made it: warning time and damage come from that skill, and are 0
 * without one, while the base strike runs everything else.
 */
#include "skills/mob/SinglePlayMobThunderLine.h"

#include "skills/mob/SinglePlayMobSkillThunderLine.h"

namespace tqv {

void SinglePlayMobThunderLine::Init(SinglePlayMobSkillThunderLine* skill, const platform::Vector3& center,
                                    const platform::Vector3& scale) {
    skillThunder = skill;
    Begin(center, scale, skill ? skill->limitTime : 0);
}

float SinglePlayMobThunderLine::Damage() const {
    return skillThunder ? skillThunder->damage : 0;
}

void SinglePlayMobThunderLine::LeaveSkill() {
    if (skillThunder)
        skillThunder->Forget(this);
}

}  // namespace tqv
