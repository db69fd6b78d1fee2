/*
 * Launches one beam per Active without consulting Count, and hands itself to the beam as the
 * source of its settings.
 */
#include "skills/player/beat/SinglePlaySkillPulseCannon.h"

#include "framework/SoundManager.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlayPulseCannon.h"

namespace tqv {

void SinglePlaySkillPulseCannon::Active() {
    PlayerSkill::Active();
    auto* beam = TakeProjectile<SinglePlayPulseCannon>();
    if (!beam)
        return;
    // Init moves the beam to the owner, so it has to precede the sound played at the beam's
    // position.
    beam->Init(this);
    static const std::string spawnSound = kSpawnSound;
    SoundManager::PlayOneShotSFX(spawnSound, beam->transform().Position(), &beam->transform());
    AddLive(beam);
}

}  // namespace tqv
