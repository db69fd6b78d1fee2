/*
 * Moves the bolt along the direction fixed by Aim and turns the first living mob it touches into a
 * hit.
 */
#include "skills/buddy/BuddySecondFire.h"

#include "platform/Transform.h"
#include "skills/buddy/BuddyHit.h"
#include "skills/buddy/BuddySkillSecondFire.h"

namespace tqv {

void BuddySecondFire::Init(BuddySkillSecondFire* skill, const platform::Vector3& targetPos) {
    skillSecondFire = skill;
    Aim(*skill, targetPos);
}

void BuddySecondFire::Move(float dt) {
    transform().Translate(dir * (speed * dt));
}

void BuddySecondFire::OnCollideBegin(platform::Collider& other) {
    Mob* mob = BuddyHit::LivingMob(other);
    // Dead mobs and other colliders leave the bolt flying, so it can still hit something behind
    // them.
    if (!mob || !skillSecondFire)
        return;
    static const std::string hitSound = kHitSound;
    BuddyHit::Hit(*mob, *skillSecondFire, hitSound);
    Destroy();
}

}  // namespace tqv
