/*
 * Moves a bubble from the buddy to a fixed spot and swaps it for a pooled splash. Init fixes both
 * ends of the path and the flight time, Proc places the bubble from the elapsed share of that
 * time, and both the end of the flight and a contact lead to Explosion, which hands skill, owner
 * and position on to the splash.
 */
#include "skills/buddy/BuddyWaterBubble.h"

#include <algorithm>

#include "battle/Buddy.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyBubbleExplosion.h"
#include "skills/buddy/BuddyHit.h"
#include "skills/buddy/BuddySkillWaterBubble.h"

namespace tqv {

// The curve is kept by address, not copied, so it has to outlive the flight.
void BuddyWaterBubble::Init(BuddySkillWaterBubble* skill, const platform::Vector3& target,
                            const platform::AnimationCurve& curve) {
    skillWaterBubble = skill;
    animationCurve = &curve;
    destroyTime = skill->Duration();
    if (destroyTime <= 0)
        Log::Error("BuddyWaterBubble: no flight time in BuddySkillData", skill->SkillId(),
                   "- it bursts at once");
    startPos = skill->ShotStart(offsetY);
    transform().SetPosition(startPos);
    // The target's height is dropped, since Proc takes the height from the start point and the
    // curve alone.
    targetPos = {target.x, 0, target.z};
    const float scale = skill->Size();
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
}

void BuddyWaterBubble::Proc() {
    if (isDestroy)
        return;
    // Without a flight time the bubble is at its spot at once.
    const float f = destroyTime > 0 ? curDestroyTime / destroyTime : 1;
    // Only the way along the path is clamped; the curve gets the raw share. With a flight time of
    // 1 and frames of 0.4, the fourth call has a share of 1.2: the bubble stands at the target,
    // and the curve is read at 1.2.
    platform::Vector3 at = platform::Vector3::Lerp(startPos, targetPos, std::clamp(f, 0.0f, 1.0f));
    at.y = startPos.y + (animationCurve ? animationCurve->Evaluate(f) : 0);
    transform().SetPosition(at);
    // Tested after the move, so the splash of a full flight appears at the target and not one step
    // short.
    if (destroyTime <= curDestroyTime)
        Explosion();
    else
        curDestroyTime += platform::Time::DeltaTime();
}

void BuddyWaterBubble::OnCollideBegin(platform::Collider& other) {
    if (BuddyHit::IsCube(other) || BuddyHit::LivingMob(other))
        Explosion();
}

void BuddyWaterBubble::Explosion() {
    // A bubble that touches two things, or lands as it touches one, must leave a single splash.
    if (isDestroy)
        return;
    // Without a usable splash the bubble still ends; an object lacking the component goes straight
    // back to the pool.
    if (platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", kSplashKey)) {
        if (auto* splash = object->GetComponent<BuddyBubbleExplosion>())
            splash->Init(skillWaterBubble, owner(), transform().Position());
        else
            ObjectPoolManager::Instance().Return(kSplashKey, object);
    }
    Destroy();
}

}  // namespace tqv
