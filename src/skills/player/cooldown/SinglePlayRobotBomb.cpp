/*
 * Adds a walk to the arc bomb. Step flies while `curBombDelay` is within FlightSeconds and walks
 * after that; Walk follows the target's present position, so a moving target is chased. Explosion
 * shows the effect, plays the sound, deals the damage and only then destroys the bomb.
 */
#include "skills/player/cooldown/SinglePlayRobotBomb.h"

#include <cmath>

#include "framework/SoundManager.h"
#include "platform/Animator.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillRobotBomb.h"

namespace tqv {

SinglePlayRobotBomb::SinglePlayRobotBomb()
    : ArcBomb("SinglePlayRobotBomb", kSound, SinglePlaySkillRobotBomb::kBombKey) {}

void SinglePlayRobotBomb::Init(SinglePlaySkillRobotBomb* launcher, float fuse, const platform::Vector3& start,
                               const platform::Vector3& end, platform::Transform* t) {
    Launch(launcher, fuse, start, end);
    // Without a target the handle is empty, and the first Walk ends the chase.
    target = t ? platform::Handle<platform::GameObject>(&t->gameObject()) : nullptr;
    isMove = true;
    animator = gameObject().GetComponentInChildren<platform::Animator>();
}

void SinglePlayRobotBomb::Step(float dt) {
    if (curBombDelay <= FlightSeconds())
        Fly();
    else
        Walk(dt);
}

// A target whose object went back to the pool stops the walk for good.
void SinglePlayRobotBomb::Walk(float dt) {
    // Set before the target is tested, so the animator learns of a stop on the next step.
    if (animator)
        animator->SetBool("isMove", isMove);
    platform::GameObject* goal = target.Get();
    // A pooled object can still exist while inactive, so the handle alone doesn't show that the
    // target is gone.
    if (!goal || !goal->ActiveInHierarchy()) {
        isMove = false;
        return;
    }
    if (!isMove)
        return;
    moveDir = (goal->transform().Position() - transform().Position()).Normalized();
    transform().Translate(moveDir * (robotBombMoveSpeed * dt));
    flipScale = transform().LocalScale();
    // Taking the absolute value first keeps the sign from flipping back and forth each frame: with
    // a width of 1, a move to the left gives 1 and a move to the right or straight along z gives
    // -1.
    flipScale.x = (moveDir.x < 0 ? 1.0f : -1.0f) * std::abs(flipScale.x);
    transform().SetLocalScale(flipScale);
}

void SinglePlayRobotBomb::Explosion() {
    ShowExplosionEffect(explosionEff);
    static const std::string sound = kBlastSound;
    SoundManager::PlayOneShotSFX(sound, transform().Position(), &transform());
    AttackByDamageAll();
    Destroy();
}

void SinglePlayRobotBomb::AttackByDamageAll() {
    // Without a trigger or skill only the damage is left out; the effect, the sound and the end of
    // the bomb still happen.
    if (sphereTrigger && skill)
        HitAllInSphere(*sphereTrigger, skill->Size(), *skill, true);
}

}  // namespace tqv
