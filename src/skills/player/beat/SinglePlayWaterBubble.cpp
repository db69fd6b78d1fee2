/*
 * Sets a bubble flying through LobShot's Launch and, when it lands or first touches a living mob
 * or gold box, replaces it with a burst object taken from the pool.
 */
#include "skills/player/beat/SinglePlayWaterBubble.h"

#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlayBubbleExplosion.h"
#include "skills/player/beat/SinglePlaySkillWaterBubble.h"

namespace tqv {

void SinglePlayWaterBubble::Init(SinglePlaySkillWaterBubble* launcher, const platform::Vector3& target,
                                 const platform::AnimationCurve& curve) {
    skillWaterBubble = launcher;
    // The level data is set only when Launch reports success; a refused throw leaves it as it was.
    if (Launch(launcher, target, curve))
        SetSkillLevelData(launcher->levelData);
}

void SinglePlayWaterBubble::Explosion() {
    if (platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", kBurstKey)) {
        if (auto* burst = object->GetComponent<SinglePlayBubbleExplosion>()) {
            burst->Init(skillWaterBubble, skillWaterBubble ? skillWaterBubble->owner : nullptr,
                        transform().Position());
        } else {
            // An object of the wrong kind goes straight back under the same key, or it would stay
            // out of the pool.
            Log::Error("SinglePlayWaterBubble: not a burst", kBurstKey);
            ObjectPoolManager::Instance().Return(kBurstKey, object);
        }
    }
    // Reached even when no burst could be taken, so the bubble ends either way.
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

}  // namespace tqv
