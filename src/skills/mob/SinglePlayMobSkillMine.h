#pragma once
// The mob's mines: mineCount mines, MineDelay apart, laid where the mob stands; each bursts into
// missileCount fragments after its fuse.
#include "platform/Routine.h"
#include "skills/mob/ListKeepingMobSkill.h"
#include "skills/mob/SinglePlayMobMine.h"

namespace tqv {

class SinglePlayMobSkillMine : public ListKeepingMobSkill<SinglePlayMobMine> {
public:
    SinglePlayMobSkillMine() : ListKeepingMobSkill(SinglePlayMobMine::kPoolKey, 10) {}

    void Active() override;
    void RemoveMine(SinglePlayMobMine* mine) { Remove(mine); }

    int mineCount = 1;
    int missileCount = 3;
    float MineDelay = 0.2f;

private:
    platform::Routine MakeMine();
};

}  // namespace tqv
