/*
 * Carries a missile along its waypoints as a series of straight legs. BeginLeg fixes both ends of
 * a leg, then Proc first moves, then waits, then picks the next leg or ends the missile. A contact
 * can end it earlier through Explosion.
 */
#include "skills/mob/SinglePlayMobLineMissile.h"

#include <algorithm>

#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/mob/MobMissileContact.h"
#include "skills/mob/SinglePlayMobSkillLineMissile.h"

namespace tqv {

platform::Vector3 SinglePlayMobLineMissile::MissileTarget::GetPos() const {
    if (const platform::GameObject* object = trans.Get())
        return object->transform().Position();
    return pos;
}

void SinglePlayMobLineMissile::Init(SinglePlayMobSkillLineMissile* skill,
                                    std::vector<MissileTarget> waypoints, float wait) {
    skillLineMissile = skill;
    targets = std::move(waypoints);
    waitTime = wait;
    // Cleared before the waypoint check, since Destroy returns early on a set flag and the skill
    // would not be told.
    isDestroy = false;
    if (targets.size() < 2) {
        Destroy();
        return;
    }
    // Must be set before BeginLeg, which reads it for the end of the leg.
    targetIndex = 1;
    BeginLeg(0);
}

void SinglePlayMobLineMissile::BeginLeg(int from) {
    // Both ends are read once, so an object that moves during the leg does not bend it. The next
    // leg reads its start afresh, and the missile is placed there.
    startPos = targets[static_cast<std::size_t>(from)].GetPos();
    endPos = targets[static_cast<std::size_t>(targetIndex)].GetPos();
    curDistance = 0;
    curWaitTime = 0;
    distance = platform::Vector3::Distance(startPos, endPos);
    transform().SetPosition(startPos);
}

void SinglePlayMobLineMissile::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    // A leg of zero length skips this branch, which also keeps the division below from dividing by
    // zero.
    if (curDistance < distance) {
        curDistance += dt * speed;
        // At speed 10 and 0.1 s frames a leg of 2.5 gives t = 0.4, 0.8, then 1.2 clamped to 1.
        const float t = std::clamp(curDistance / distance, 0.0f, 1.0f);
        transform().SetPosition(platform::Vector3::Lerp(startPos, endPos, t));
        return;
    }
    // The pause also applies at the last waypoint, before the missile ends.
    if (waitTime >= curWaitTime) {
        curWaitTime += dt;
        return;
    }
    ++targetIndex;
    if (targetIndex >= static_cast<int>(targets.size())) {
        Destroy();
        return;
    }
    BeginLeg(targetIndex - 1);
}

void SinglePlayMobLineMissile::Destroy() {
    if (isDestroy)
        return;
    isDestroy = true;
    if (skillLineMissile)
        skillLineMissile->RemoveLineMissile(this);
}

void SinglePlayMobLineMissile::Explosion() {
    ShowHitEffect(skillLineMissile ? skillLineMissile->owner : nullptr);
    Destroy();
}

void SinglePlayMobLineMissile::OnCollideBegin(platform::Collider& other) {
    if (isDestroy || !skillLineMissile)
        return;
    if (MobMissileContact::IsBlocked(*skillLineMissile, other)) {
        Explosion();
        return;
    }
    if (SinglePlayer* player = TaggedLivingPlayer(other)) {
        player->AttackBy(skillLineMissile->damage, transform().Position(), 0.02f, 0.2f);
        Explosion();
    }
}

}  // namespace tqv
