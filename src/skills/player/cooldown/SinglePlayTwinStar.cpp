/*
 * Moves a star around a centre fixed at launch and hurts the living mobs it touches. Proc works
 * out the direction anew in each frame from the current radius, so no orbit angle is stored; when
 * the time is up the star destroys itself and reports to its launcher.
 */
#include "skills/player/cooldown/SinglePlayTwinStar.h"

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillTwinStar.h"

namespace tqv {

void SinglePlayTwinStar::Init(SinglePlaySkillTwinStar* launcher, const platform::Vector3& start) {
    singlePlaySkillTwinStar = launcher;
    centerPos = launcher && launcher->owner ? launcher->owner->transform().Position() : start;
    transform().SetPosition(start);
    duration = launcher ? launcher->Duration() : 0;
    curDestroyTime = 0;
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayTwinStar::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    // The radius on the play field: the star flies above the character's feet.
    platform::Vector3 radial = transform().Position() - centerPos;
    radial.y = 0;
    radial = radial.Normalized();
    const platform::Vector3 up = transform().Up();
    // A quarter turn of the unit radius gives the tangent. A straight step along it lengthens the
    // radius slightly: from 1, a step of 0.1 gives the root of 1.01, about 1.005, which is what
    // widens the spiral.
    const platform::Vector3 v = platform::Quaternion::AngleAxis(angle, up) * radial;
    // Without level data the star stays in place until its time is over.
    const float speed = skillLevelData ? skillLevelData->Speed : 0;
    transform().Translate(v * (speed * dt));
    if (curDestroyTime >= duration)
        Destroy();
    else
        curDestroyTime += dt;
}

void SinglePlayTwinStar::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    if (Mob* mob = LivingMob(other); mob && singlePlaySkillTwinStar)
        HitMob(*mob, *singlePlaySkillTwinStar);
}

void SinglePlayTwinStar::OnDestroyed() {
    if (singlePlaySkillTwinStar)
        singlePlaySkillTwinStar->RemoveTwinStar(this);
}

}  // namespace tqv
