/*
 * Moves a pooled projectile by a fixed flat direction each frame until its time runs out or a
 * contact ends it. Both ends go through Destroy, which hands the fireball back to its skill once.
 */
#include "skills/mob/SinglePlayMobFireball.h"

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/mob/MobMissileContact.h"
#include "skills/mob/SinglePlayMobSkillFireball.h"

namespace tqv {

void SinglePlayMobFireball::Init(SinglePlayMobSkillFireball* skill, const platform::Vector3& targetPoint) {
    skillFireball = skill;
    if (skill && skill->owner)
        transform().SetPosition(skill->owner->transform().Position());
    // The target point is read as a direction from the origin, not as a place in the world; the
    // skill passes an offset from the mob.
    dir = targetPoint.Normalized();
    dir.y = 0;
    curDestroyTime = 0;
    isDestroy = false;
}

void SinglePlayMobFireball::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    transform().SetPosition(transform().Position() + dir * speed * dt);
    // Tests the time summed over earlier frames, so the fireball still moves on the frame that
    // ends it.
    if (destroyTime <= curDestroyTime)
        Destroy();
    else
        curDestroyTime += dt;
}

void SinglePlayMobFireball::Destroy() {
    if (isDestroy)
        return;
    // Set before the skill is called, so a repeated call stops at the guard.
    isDestroy = true;
    if (skillFireball)
        skillFireball->RemoveFireball(this);
}

void SinglePlayMobFireball::Explosion() {
    ShowHitEffect(skillFireball ? skillFireball->owner : nullptr);
    Destroy();
}

void SinglePlayMobFireball::OnCollideBegin(platform::Collider& other) {
    if (isDestroy || !skillFireball)
        return;
    if (MobMissileContact::IsBlocked(*skillFireball, other)) {
        Explosion();
        return;
    }
    if (SinglePlayer* player = TaggedLivingPlayer(other)) {
        player->AttackBy(skillFireball->damage, transform().Position(), 0.02f, 0.2f);
        Explosion();
    }
}

}  // namespace tqv
