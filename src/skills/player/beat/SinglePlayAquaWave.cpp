/*
 * Flies as a lob and swaps itself for a pooled tornado where it lands. Init starts the flight
 * through Launch, and the base class calls Explosion at its end. The tornado receives the launcher
 * and character but is not added to the launcher's projectiles here.
 */
#include "skills/player/beat/SinglePlayAquaWave.h"

#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlayAquaWaveTornado.h"
#include "skills/player/beat/SinglePlaySkillAquaWave.h"

namespace tqv {

void SinglePlayAquaWave::Init(SinglePlaySkillAquaWave* launcher, const platform::Vector3& target,
                              const platform::AnimationCurve& curve) {
    skillAquaWave = launcher;
    Launch(launcher, target, curve);
}

void SinglePlayAquaWave::Explosion() {
    if (platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", kTornadoKey)) {
        if (auto* tornado = object->GetComponent<SinglePlayAquaWaveTornado>()) {
            tornado->Init(skillAquaWave, skillAquaWave ? skillAquaWave->owner : nullptr,
                          transform().Position());
            static const std::string tornadoSound = kTornadoSound;
            SoundManager::PlayOneShotSFX(tornadoSound, tornado->transform().Position(),
                                         &tornado->transform());
        } else {
            Log::Error("SinglePlayAquaWave: not a tornado", kTornadoKey);
            // An object without the tornado component goes straight back under the key it was
            // taken with, so it is not lost to the pool.
            ObjectPoolManager::Instance().Return(kTornadoKey, object);
        }
    }
    // Comes last because the tornado is placed from this wave's transform; the wave ends even when
    // no tornado could be made.
    Destroy();
}

}  // namespace tqv
