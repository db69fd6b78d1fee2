#pragma once
// The boss's map-wide lightning: count strikes, delay apart (all at once when delay is 0), each
// with its own random safe square inside the map bounds. A wave always completes.
#include "platform/Routine.h"
#include "skills/mob/SelfSteppingMobSkill.h"
#include "skills/mob/SinglePlayMobThunder.h"

namespace tqv {

class SinglePlayMobSkillThunder : public SelfSteppingMobSkill<SinglePlayMobThunder> {
public:
    void Active() override;

    platform::Vector3 maxMapPos{14, 0, 14};
    platform::Vector3 minMapPos{-14, 0, -14};
    platform::Vector3 mapScale{62.5f, 1, 62.5f};

private:
    platform::Routine MakeThunderWave();
    void MakeThunder();
    void MakeOne();
};

}  // namespace tqv
