#include "skills/buddy/BuddySecondFire.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyHit.h"
#include "skills/buddy/BuddySkillSecondFire.h"

namespace tqv {

void BuddySecondFire::Init(BuddySkillSecondFire* skill, const platform::Vector3& targetPos) {
    skillSecondFire = skill;
    const platform::Vector3 start = skill->ShotStart();
    transform().SetPosition(start);
    const float scale = skill->Size();
    transform().SetLocalScale({scale, scale, scale});
    dir = targetPos - start;
    dir.y = 0;
    dir = dir.Normalized();
    destroyTime = skill->Duration();
    curDestroyTime = 0;
}

void BuddySecondFire::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    transform().Translate(dir * (speed * dt));
    if (destroyTime <= curDestroyTime)
        Destroy();
    else
        curDestroyTime += dt;
}

void BuddySecondFire::OnCollideBegin(platform::Collider& other) {
    Mob* mob = BuddyHit::LivingMob(other);
    if (!mob || !skillSecondFire)
        return;
    static const std::string hitSound = kHitSound;
    BuddyHit::Hit(*mob, *skillSecondFire, hitSound);
    Destroy();
}

}  // namespace tqv
