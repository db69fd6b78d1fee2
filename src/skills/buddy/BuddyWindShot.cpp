#include "skills/buddy/BuddyWindShot.h"

#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyHit.h"
#include "skills/buddy/BuddySkillWindShot.h"

namespace tqv {

void BuddyWindShot::Init(BuddySkillWindShot* skill, const platform::Vector3& targetPos) {
    skillWindShot = skill;
    destroyTime = skill->Duration();
    const platform::Vector3 start = skill->ShotStart();
    transform().SetPosition(start);
    const float scale = skill->Size();
    transform().SetLocalScale({scale, scale, scale});
    dir = targetPos - start;
    dir.y = 0;
    dir = dir.Normalized();
    curDestroyTime = 0;
    curHitCount = 0;
}

void BuddyWindShot::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    if (dir != platform::Vector3::Zero())
        transform().SetRotation(platform::Quaternion::LookRotation(dir));
    transform().Translate(transform().Forward() * (speed * dt));
    if (curDestroyTime >= destroyTime)
        Destroy();
    else
        curDestroyTime += dt;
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
    if (++curHitCount >= hitCount)
        Destroy();
}

}  // namespace tqv
