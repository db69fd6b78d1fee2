#include "skills/player/cooldown/SinglePlayRobotBomb.h"

#include <algorithm>
#include <cmath>

#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/Animator.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayBomb.h"
#include "skills/player/cooldown/SinglePlaySkillRobotBomb.h"

namespace tqv {

void SinglePlayRobotBomb::Init(SinglePlaySkillRobotBomb* launcher, float fuse, const platform::Vector3& start,
                               const platform::Vector3& end, platform::Transform* t) {
    singlePlaySkillRobotBomb = launcher;
    RobotBombDelay = fuse;
    transform().SetPosition(start);
    centerPos = SinglePlayBomb::ArcCenter(start, end);
    startPos = start - centerPos;
    endPos = end - centerPos;
    curRobotBombDelay = 0;
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    sphereTrigger = gameObject().GetComponent<platform::SphereCollider>();
    if (!sphereTrigger)
        Log::Error("SinglePlayRobotBomb: no sphere trigger");
    if (RobotBombSpeed * fuse <= 0)
        Log::Error("SinglePlayRobotBomb: no flight time; the bomb lands at once", fuse);
    static const std::string sound = kSound;
    SoundManager::PlayOneShotSFX(sound, transform().Position(), &transform());
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
    target = t ? platform::Handle<platform::GameObject>(&t->gameObject()) : nullptr;
    isMove = true;
    animator = gameObject().GetComponentInChildren<platform::Animator>();
}

void SinglePlayRobotBomb::Update() {
    if (isDestroy)
        return;
    if (curRobotBombDelay > RobotBombDelay) {
        Explosion();
        return;
    }
    const float dt = platform::Time::DeltaTime();
    const float flight = RobotBombSpeed * RobotBombDelay;
    if (curRobotBombDelay <= flight) {
        const float t = flight > 0 ? std::clamp(curRobotBombDelay / flight, 0.0f, 1.0f) : 1;
        transform().SetPosition(centerPos + SinglePlayBomb::ArcOffset(startPos, endPos, t));
    } else {
        Walk(dt);
    }
    curRobotBombDelay += dt;
}

// A target whose object went back to the pool stops the walk for good.
void SinglePlayRobotBomb::Walk(float dt) {
    if (animator)
        animator->SetBool("isMove", isMove);
    platform::GameObject* goal = target.Get();
    if (!goal || !goal->ActiveInHierarchy()) {
        isMove = false;
        return;
    }
    if (!isMove)
        return;
    moveDir = (goal->transform().Position() - transform().Position()).Normalized();
    transform().Translate(moveDir * (robotBombMoveSpeed * dt));
    flipScale = transform().LocalScale();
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
    if (sphereTrigger && singlePlaySkillRobotBomb)
        HitAllInSphere(*sphereTrigger, singlePlaySkillRobotBomb->Size(), *singlePlaySkillRobotBomb, true);
}

void SinglePlayRobotBomb::OnDestroyed() {
    ObjectPoolManager::Instance().Return(SinglePlaySkillRobotBomb::kBombKey, &gameObject());
}

}  // namespace tqv
