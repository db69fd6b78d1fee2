/*
 * Moves a ball toward its target, counts down its life and hurts the character now touching it.
 * The collision callbacks only record or clear that character; the damage is dealt in the per-step
 * Proc, so staying in contact hurts repeatedly. Init must come before the first step, as it resets
 * the timers and flags that the other methods share.
 */
#include "skills/mob/SinglePlayMobSlowBall.h"

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/mob/SinglePlayMobSkillSlowBall.h"

namespace tqv {

void SinglePlayMobSlowBall::Init(SinglePlayMobSkillSlowBall* skill, platform::GameObject* followed) {
    skillSlowBall = skill;
    target = platform::Handle<platform::GameObject>(followed);
    if (skill && skill->owner)
        transform().SetPosition(skill->owner->transform().Position());
    // Clears the contact and timers of an earlier use, so a reused ball starts ready to hurt.
    player = nullptr;
    curDestroyTime = 0;
    curTicTime = 0;
    isDestroy = false;
    canAttack = true;
}

void SinglePlayMobSlowBall::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    // When the handle yields no object, dir keeps its last value and the ball flies straight on.
    if (const platform::GameObject* followed = target.Get()) {
        platform::Vector3 toward = followed->transform().Position() - transform().Position();
        // Dropping the height before normalizing keeps the speed over the ground the same whatever
        // the height difference.
        toward.y = 0;
        dir = toward.Normalized();
    }
    transform().SetPosition(transform().Position() + dir * speed * dt);
    if (destroyTime <= curDestroyTime)
        Destroy();
    else
        curDestroyTime += dt;
    // A hit, the recharge and the re-arming fall in separate steps. With ticTime 0.33 and steps of
    // 0.1 seconds, four steps charge the timer to 0.4, the fifth re-arms and the sixth hits.
    if (canAttack && player)
        Attack();
    else if (ticTime <= curTicTime)
        canAttack = true;
    else
        curTicTime += dt;
}

void SinglePlayMobSlowBall::Attack() {
    // Returning here leaves canAttack set, so a contact that does no harm costs no recharge.
    if (player->IsDie() || !skillSlowBall)
        return;
    player->AttackBy(skillSlowBall->damage, transform().Position(), 0.02f, 0.2f);
    canAttack = false;
    curTicTime = 0;
}

void SinglePlayMobSlowBall::Destroy() {
    if (isDestroy)
        return;
    // Set before the skill is told, so a repeated call finds the ball already ended and does
    // nothing.
    isDestroy = true;
    if (skillSlowBall)
        skillSlowBall->RemoveSlowBall(this);
    ShowHitEffect(skillSlowBall ? skillSlowBall->owner : nullptr);
}

void SinglePlayMobSlowBall::OnCollideBegin(platform::Collider& other) {
    if (isDestroy || !other.gameObject().CompareTag(kPlayerTag))
        return;
    if (SinglePlayer* touching = CarriedPlayer(other))
        player = touching;
}

void SinglePlayMobSlowBall::OnCollideEnd(platform::Collider& other) {
    if (isDestroy || !other.gameObject().CompareTag(kPlayerTag))
        return;
    if (CarriedPlayer(other))
        player = nullptr;
}

}  // namespace tqv
