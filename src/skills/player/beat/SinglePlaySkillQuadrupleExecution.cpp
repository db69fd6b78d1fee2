/*
 * Launches Count clones in one loop without waits, passing each the launcher and a shared facing.
 */
#include "skills/player/beat/SinglePlaySkillQuadrupleExecution.h"

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlayQuadrupleExecution.h"

namespace tqv {

void SinglePlaySkillQuadrupleExecution::Active() {
    PlayerSkill::Active();
    if (!owner)
        return;
    const platform::Vector3 facing = owner->prevMoveDir;
    for (int i = 0; static_cast<float>(i) < Count(); ++i) {
        auto* clone = TakeProjectile<SinglePlayQuadrupleExecution>();
        // Running out of clones ends the volley; those already launched stay live.
        if (!clone)
            return;
        // Has to come before the sound, which plays where Init puts the clone.
        clone->Init(this, facing);
        if (i == 0) {
            static const std::string spawnSound = kSpawnSound;
            SoundManager::PlayOneShotSFX(spawnSound, clone->transform().Position(), &clone->transform());
        }
        AddLive(clone);
    }
}

}  // namespace tqv
