/*
 * Lays pooled mines one at a time from a wave routine, testing before each that mob and character
 * still live, since either may die during the wait.
 */
#include "skills/mob/SinglePlayMobSkillMine.h"

namespace tqv {

void SinglePlayMobSkillMine::Active() {
    StartWave(MakeMine());
}

platform::Routine SinglePlayMobSkillMine::MakeMine() {
    for (int i = 0; i < mineCount; ++i) {
        if (!LivingTarget())
            co_return;
        SinglePlayMobMine* mine = Take();
        if (!mine)
            co_return;
        mine->Init(this);
        AddLive(mine);
        co_await platform::WaitForSeconds{MineDelay};
    }
}

}  // namespace tqv
