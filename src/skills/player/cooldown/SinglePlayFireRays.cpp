#include "skills/player/cooldown/SinglePlayFireRays.h"

#include "battle/Mob.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillFireRays.h"

namespace tqv {

void SinglePlayFireRays::Init(SinglePlaySkillFireRays* launcher, const platform::Vector3& start,
                              const platform::Vector3& end) {
    skillFireRays = launcher;
    curDestroyTime = 0;
    transform().SetPosition(start);
    endPos = end;
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayFireRays::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    const float lifetime = skillLevelData ? skillLevelData->Duration : 0;
    const float speed = skillLevelData ? skillLevelData->Speed : 0;
    if (curDestroyTime >= lifetime)
        Destroy();
    else
        curDestroyTime += dt;
    const platform::Vector3 toCentre = (endPos - transform().Position()).Normalized();
    const platform::Vector3 v = platform::Quaternion::AngleAxis(ang, transform().Up()) * toCentre;
    // Full speed at the start, slowing linearly to a stop at the end of the life.
    const float slowing = lifetime > 0 ? (lifetime - curDestroyTime) / lifetime : 0;
    transform().Translate(v * (dt * speed * slowing));
}

void SinglePlayFireRays::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    if (Mob* mob = LivingMob(other); mob && skillFireRays)
        HitMob(*mob, *skillFireRays);
}

void SinglePlayFireRays::OnDestroyed() {
    if (skillFireRays)
        skillFireRays->RemoveFireRays(this);
}

}  // namespace tqv
