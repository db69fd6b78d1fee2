/*
 * Ties a strike to its skill: the base runs the strike's life, while damage and leaving go back to
 * the skill. Without a skill, time and damage are 0 and leaving does nothing.
 */
#include "skills/mob/SinglePlayMobThunderQuarter.h"

#include "skills/mob/SinglePlayMobSkillThunderQuarter.h"

namespace tqv {

void SinglePlayMobThunderQuarter::Init(SinglePlayMobSkillThunderQuarter* skill,
                                       const platform::Vector3& center, const platform::Vector3& scale) {
    skillThunder = skill;
    Begin(center, scale, skill ? skill->limitTime : 0);
}

float SinglePlayMobThunderQuarter::Damage() const {
    return skillThunder ? skillThunder->damage : 0;
}

void SinglePlayMobThunderQuarter::LeaveSkill() {
    if (skillThunder)
        skillThunder->Forget(this);
}

}  // namespace tqv
