/*
 * Runs the heavy missile's blast from placing to pooling. Init sets the place, size and level row
 * and restarts the clock, which a reused object needs; Update counts the time and ends the blast.
 * In between, each collision that begins breaks a gold box or hits a living mob through the
 * launcher.
 */
#include "skills/player/cooldown/SinglePlayHeavyMissileExplosion.h"

#include "battle/Mob.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillHeavyMissile.h"

namespace tqv {

void SinglePlayHeavyMissileExplosion::Init(SinglePlaySkillHeavyMissile* launcher, SinglePlayer* o,
                                           const platform::Vector3& pos) {
    singlePlaySkillHeavyMissile = launcher;
    owner = o;
    // The height is fixed at 0.5 whatever the missile's was; only x and z come from it.
    transform().SetPosition({pos.x, 0.5f, pos.z});
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayHeavyMissileExplosion::Update() {
    if (isDestroy)
        return;
    // The time is added after the test and the comparison is strict, so even a destroyTime of 0
    // lasts through the first Update.
    if (destroyTime < curDestroyTime)
        Destroy();
    curDestroyTime += platform::Time::DeltaTime();
}

void SinglePlayHeavyMissileExplosion::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    Mob* mob = LivingMob(other);
    // Without a launcher there is no skill to hit with, but gold boxes have already been broken
    // above.
    if (!mob || !singlePlaySkillHeavyMissile)
        return;
    HitMob(*mob, *singlePlaySkillHeavyMissile);
    static const std::string hitSound = kFireHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position(), &mob->transform());
}

void SinglePlayHeavyMissileExplosion::OnDestroyed() {
    ObjectPoolManager::Instance().Return(kKey, &gameObject());
}

}  // namespace tqv
