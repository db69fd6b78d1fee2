/*
 * Lays rings of orbiting tornadoes, for a new cast at age zero or, on a reset, at the age the
 * running cycle has reached. Both cases share one ring builder and differ in the starting age and
 * in whether the cooldown restarts.
 */
#include "skills/player/cooldown/SinglePlaySkillTornado.h"

#include <string>

#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayTornado.h"

namespace tqv {

void SinglePlaySkillTornado::ResetSkill() {
    // Held across ClearProc because it is needed twice: as the cooldown to resume and as the new
    // ring's age.
    const float saved = curCooltime;
    ClearProc();
    curCooltime = saved;
    LayRing(saved, false);
}

void SinglePlaySkillTornado::MakeSkill() {
    if (!owner)
        return;
    static const std::string launchSound = kLaunchSound;
    SoundManager::PlayOneShotSFX(launchSound, owner->transform().Position(), &owner->transform());
    LayRing(0, true);
}

void SinglePlaySkillTornado::LayRing(float elapsed, bool restartCooldown) {
    if (!owner)
        return;
    const float n = Count();
    for (int b = 0; static_cast<float>(b) < n; ++b) {
        auto* tornado = TakeProjectile<SinglePlayTornado>();
        if (!tornado)
            return;
        tornado->Init(this, static_cast<float>(b) * 360 / n, duration, elapsed);
        if (restartCooldown)
            RestartCooldown();
        AddLive(tornado);
    }
}

void SinglePlaySkillTornado::RemoveTornado(SinglePlayTornado* tornado) {
    RemoveProjectile(tornado);
}

}  // namespace tqv
