#pragma once
// The mob's earthquakes: count quakes, delay apart, each starting on a ring around the character
// and running in to where it stood. A wave always completes, whatever becomes of the mob.
#include "platform/Routine.h"
#include "skills/mob/SelfSteppingMobSkill.h"
#include "skills/mob/SinglePlayMobEarthquake.h"

namespace tqv {

class SinglePlayMobSkillEarthquake : public SelfSteppingMobSkill<SinglePlayMobEarthquake> {
public:
    void Active() override;

    float size = 1;
    float distance = 10;

private:
    platform::Routine MakeEarthquake();
};

}  // namespace tqv
