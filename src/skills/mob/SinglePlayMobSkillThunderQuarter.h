#pragma once
// The boss's quarter lightning: count strikes, delay apart, each on a random quarter of the map
// or on its centre; the same site may come twice.
#include "platform/Routine.h"
#include "skills/mob/SelfSteppingMobSkill.h"
#include "skills/mob/SinglePlayMobThunderQuarter.h"

namespace tqv {

class SinglePlayMobSkillThunderQuarter : public SelfSteppingMobSkill<SinglePlayMobThunderQuarter> {
public:
    enum class Site { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3, Center = 4 };

    void Active() override;

    platform::Vector3 SiteCenter(Site site) const;

    platform::Vector3 maxMapPos{12, 0, 12};
    platform::Vector3 minMapPos{-12, 0, -12};
    platform::Vector3 mapScale{31.5f, 1, 31.5f};
    platform::Vector3 center{};

private:
    platform::Routine MakeThunderWave();
};

}  // namespace tqv
