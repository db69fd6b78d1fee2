#include "skills/player/beat/SinglePlayAquaWave.h"

#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/beat/LobFlight.h"
#include "skills/player/beat/SinglePlayAquaWaveTornado.h"
#include "skills/player/beat/SinglePlaySkillAquaWave.h"

namespace tqv {

void SinglePlayAquaWave::Init(SinglePlaySkillAquaWave* launcher, const platform::Vector3& target,
                              const platform::AnimationCurve& curve) {
    skillAquaWave = launcher;
    animationCurve = &curve;
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    SinglePlayer* owner = launcher->owner;
    destroyTime = launcher->Duration();
    if (destroyTime <= 0)
        Log::Error("SinglePlayAquaWave: no flight time, lands at once", destroyTime);
    startPos = owner->transform().Position() + platform::Vector3{owner->prevMoveDir.x * 0.25f, offsetY, 0};
    transform().SetPosition(startPos);
    targetPos = {target.x, 0, target.z};
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
}

void SinglePlayAquaWave::Proc() {
    if (isDestroy)
        return;
    transform().SetPosition(
        LobFlight::PositionAt(startPos, targetPos, animationCurve, curDestroyTime, destroyTime));
    if (destroyTime <= curDestroyTime)
        Explosion();
    else
        curDestroyTime += platform::Time::DeltaTime();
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
            ObjectPoolManager::Instance().Return(kTornadoKey, object);
        }
    }
    Destroy();
}

void SinglePlayAquaWave::OnDestroyed() {
    if (skillAquaWave)
        skillAquaWave->RemoveProjectile(this);
}

}  // namespace tqv
