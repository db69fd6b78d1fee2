/*
 * A pooled blast that takes its place and size from Init, hits living mobs as they touch it, and
 * returns itself to the pool when its time is up.
 */
#include "skills/buddy/BuddyBubbleExplosion.h"

#include "framework/ObjectPoolManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyHit.h"
#include "skills/buddy/BuddySkillWaterBubble.h"

namespace tqv {

void BuddyBubbleExplosion::Init(BuddySkillWaterBubble* skill, Buddy* buddy,
                                const platform::Vector3& position) {
    skillWaterBubble = skill;
    owner = buddy;
    // Only x and z follow the given position; the height is fixed.
    transform().SetPosition({position.x, kHeight, position.z});
    const float scale = skill ? skill->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    // A reused object still carries the time of its last run and would otherwise go straight back
    // to the pool.
    curDestroyTime = 0;
}

void BuddyBubbleExplosion::Update() {
    if (destroyTime < curDestroyTime) {
        ObjectPoolManager::Instance().Return(kPoolKey, &gameObject());
        return;
    }
    curDestroyTime += platform::Time::DeltaTime();
}

void BuddyBubbleExplosion::OnCollideBegin(platform::Collider& other) {
    Mob* mob = BuddyHit::LivingMob(other);
    static const std::string hitSound = kHitSound;
    // The skill is passed on to the hit, so without one a touch does nothing.
    if (mob && skillWaterBubble)
        BuddyHit::Hit(*mob, *skillWaterBubble, hitSound);
}

}  // namespace tqv
