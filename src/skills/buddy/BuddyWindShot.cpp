/*
 * Steers a piercing shot and counts its hits. Init takes the aim from the base class and clears
 * the count, Move flies along that aim, and each contact either ends the shot or adds a hit.
 */
#include "skills/buddy/BuddyWindShot.h"

#include "platform/Transform.h"
#include "skills/buddy/BuddyHit.h"
#include "skills/buddy/BuddySkillWindShot.h"

namespace tqv {

void BuddyWindShot::Init(BuddySkillWindShot* skill, const platform::Vector3& targetPos) {
    skillWindShot = skill;
    Aim(*skill, targetPos);
    // A shot used again must not start with the hits of its last flight.
    curHitCount = 0;
}

void BuddyWindShot::Move(float dt) {
    // A zero direction gives no rotation to look along, so the shot keeps its facing.
    if (dir != platform::Vector3::Zero())
        transform().SetRotation(platform::Quaternion::LookRotation(dir));
    transform().Translate(transform().Forward() * (speed * dt));
}

void BuddyWindShot::OnCollideBegin(platform::Collider& other) {
    if (BuddyHit::IsCube(other)) {
        Destroy();
        return;
    }
    Mob* mob = BuddyHit::LivingMob(other);
    if (!mob || !skillWindShot)
        return;
    static const std::string hitSound = kHitSound;
    BuddyHit::Hit(*mob, *skillWindShot, hitSound);
    // With hitCount 3 the first two mobs are passed through and the third ends the shot.
    if (++curHitCount >= hitCount)
        Destroy();
}

}  // namespace tqv
