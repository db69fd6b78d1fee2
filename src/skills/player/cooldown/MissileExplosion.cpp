/*
 * Gives a missile's blast its own short life on the frame update. Init places it and resets the
 * clock, contacts deal damage through the skill that fired it, and the end returns it to the pool
 * without involving the launcher.
 */
#include "skills/player/cooldown/MissileExplosion.h"

#include "battle/Mob.h"
#include "battle/PlayerSkill.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"

namespace tqv {

void MissileExplosion::Init(PlayerSkill* launcher, SinglePlayer* o, const platform::Vector3& pos) {
    skill_ = launcher;
    owner = o;
    // The height is fixed at 0.5, whatever the height of the given point.
    transform().SetPosition({pos.x, 0.5f, pos.z});
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void MissileExplosion::Update() {
    if (isDestroy)
        return;
    // The test is strict and precedes the count: with destroyTime 0.5 and frames of 0.25 it sees
    // 0, 0.25, 0.5 and 0.75, so the fourth update ends it.
    if (destroyTime < curDestroyTime)
        Destroy();
    curDestroyTime += platform::Time::DeltaTime();
}

void MissileExplosion::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    Mob* mob = LivingMob(other);
    if (!mob || !skill_)
        return;
    HitMob(*mob, *skill_);
    static const std::string hitSound = kFireHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position(), &mob->transform());
}

void MissileExplosion::OnDestroyed() {
    ObjectPoolManager::Instance().Return(poolKey_, &gameObject());
}

}  // namespace tqv
