#include "skills/player/beat/SinglePlayWaterBubble.h"

#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/beat/LobFlight.h"
#include "skills/player/beat/SinglePlayBubbleExplosion.h"
#include "skills/player/beat/SinglePlaySkillWaterBubble.h"

namespace tqv {

void SinglePlayWaterBubble::Init(SinglePlaySkillWaterBubble* launcher, const platform::Vector3& target,
                                 const platform::AnimationCurve& curve) {
    skillWaterBubble = launcher;
    animationCurve = &curve;
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    SinglePlayer* owner = launcher->owner;
    destroyTime = launcher->Duration();
    if (destroyTime <= 0)
        Log::Error("SinglePlayWaterBubble: no flight time, bursts at once", destroyTime);
    startPos = owner->transform().Position() + platform::Vector3{owner->prevMoveDir.x * 0.25f, offsetY, 0};
    transform().SetPosition(startPos);
    targetPos = {target.x, 0, target.z};
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
    SetSkillLevelData(launcher->levelData);
}

void SinglePlayWaterBubble::Proc() {
    if (isDestroy)
        return;
    transform().SetPosition(
        LobFlight::PositionAt(startPos, targetPos, animationCurve, curDestroyTime, destroyTime));
    if (destroyTime <= curDestroyTime)
        Explosion();
    else
        curDestroyTime += platform::Time::DeltaTime();
}

void SinglePlayWaterBubble::Explosion() {
    if (platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", kBurstKey)) {
        if (auto* burst = object->GetComponent<SinglePlayBubbleExplosion>()) {
            burst->Init(skillWaterBubble, skillWaterBubble ? skillWaterBubble->owner : nullptr,
                        transform().Position());
        } else {
            Log::Error("SinglePlayWaterBubble: not a burst", kBurstKey);
            ObjectPoolManager::Instance().Return(kBurstKey, object);
        }
    }
    Destroy();
}

void SinglePlayWaterBubble::OnCollideBegin(platform::Collider& other) {
    if (BreakGoldBox(other)) {
        Explosion();
        return;
    }
    if (LivingMob(other))
        Explosion();
}

void SinglePlayWaterBubble::OnDestroyed() {
    if (skillWaterBubble)
        skillWaterBubble->RemoveProjectile(this);
}

}  // namespace tqv
