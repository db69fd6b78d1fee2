/*
 * Plays the blast sound at the end of the explosion's life, before the base class's own ending
 * runs, while the transform still marks the blast.
 */
#include "skills/player/cooldown/SinglePlayGiganticMissileExplosion.h"

#include "framework/SoundManager.h"
#include "platform/Transform.h"

namespace tqv {

void SinglePlayGiganticMissileExplosion::OnDestroyed() {
    static const std::string sound = kSound;
    SoundManager::PlayOneShotSFX(sound, transform().Position(), &transform());
    MissileExplosion::OnDestroyed();
}

}  // namespace tqv
