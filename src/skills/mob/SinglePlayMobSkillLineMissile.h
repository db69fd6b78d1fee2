#pragma once
// The mob's line missiles: missileCount waves, LineMissileDelay apart; each wave puts one missile
// on every one of LineCount lines spread around the mob, a little farther out than the last wave.
// Each missile rises out of the ground, pauses, then strikes at where the character stands.
#include "platform/Routine.h"
#include "skills/mob/ListKeepingMobSkill.h"
#include "skills/mob/SinglePlayMobLineMissile.h"

namespace tqv {

class SinglePlayMobSkillLineMissile : public ListKeepingMobSkill<SinglePlayMobLineMissile> {
public:
    SinglePlayMobSkillLineMissile() : ListKeepingMobSkill(SinglePlayMobLineMissile::kPoolKey, 1) {}

    void Active() override;
    void RemoveLineMissile(SinglePlayMobLineMissile* missile) { Remove(missile); }

    int LineCount = 2;
    int missileCount = 3;
    float intevalDistance = 0.5f;
    float LineMissileDelay = 0.2f;
    float waitTime = 0.3f;

private:
    platform::Routine MakeLineMissile();
};

}  // namespace tqv
