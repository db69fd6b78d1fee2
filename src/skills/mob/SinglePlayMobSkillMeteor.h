#pragma once
// The mob's meteors: count meteors, delay apart, falling on the character, on the mob or on a
// random point of the map after a disc warning. A wave always completes.
#include "platform/Routine.h"
#include "skills/mob/SelfSteppingMobSkill.h"
#include "skills/mob/SinglePlayMobMeteor.h"

namespace tqv {

class SinglePlayMobSkillMeteor : public SelfSteppingMobSkill<SinglePlayMobMeteor> {
public:
    enum class ETarget { Player = 0, Mob = 1, Random = 2 };

    void Active() override;

    float size = 1;
    ETarget target = ETarget::Player;

private:
    platform::Routine MakeMeteor();
    platform::Vector3 TargetPoint() const;
};

}  // namespace tqv
