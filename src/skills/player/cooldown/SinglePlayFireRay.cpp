#include "skills/player/cooldown/SinglePlayFireRay.h"

#include "battle/Mob.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillFireRay.h"

namespace tqv {

void SinglePlayFireRay::Init(SinglePlaySkillFireRay* launcher, const platform::Vector3& start,
                             const platform::Vector3& legDir, const platform::Vector3& legDir2, int legStep) {
    skillFireRay = launcher;
    dir = legDir;
    dir2 = legDir2;
    step = legStep;
    curDestroyTime = 0;
    transform().SetPosition(start);
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    destination = start + (step % 2 != 0 ? dir2 : dir);
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayFireRay::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    const float lifetime = skillLevelData ? skillLevelData->Duration : 0;
    const float speed = skillLevelData ? skillLevelData->Speed : 0;
    if (curDestroyTime >= lifetime)
        Destroy();
    else
        curDestroyTime += dt;
    const platform::Vector3 at = transform().Position();
    const bool legDone = step % 2 == 0 ? at.x >= destination.x : at.x <= destination.x;
    if (legDone) {
        ++step;
        destination += step % 2 != 0 ? dir2 : dir;
    }
    const platform::Vector3 toward = (destination - transform().Position()).Normalized();
    transform().Translate(transform().Rotation() * (toward * (speed * dt)));
}

void SinglePlayFireRay::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    if (Mob* mob = LivingMob(other); mob && skillFireRay)
        HitMob(*mob, *skillFireRay);
}

void SinglePlayFireRay::OnDestroyed() {
    if (skillFireRay)
        skillFireRay->RemoveFireRay(this);
}

}  // namespace tqv
