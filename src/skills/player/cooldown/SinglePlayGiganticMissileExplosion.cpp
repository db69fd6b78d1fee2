#include "skills/player/cooldown/SinglePlayGiganticMissileExplosion.h"

#include "battle/Mob.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillGiganticMissile.h"

namespace tqv {

void SinglePlayGiganticMissileExplosion::Init(SinglePlaySkillGiganticMissile* launcher, SinglePlayer* o,
                                              const platform::Vector3& pos) {
    singlePlaySkillGiganticMissile = launcher;
    owner = o;
    transform().SetPosition({pos.x, 0.5f, pos.z});
    const float scale = launcher ? launcher->Size() : 1;
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayGiganticMissileExplosion::Update() {
    if (isDestroy)
        return;
    if (destroyTime < curDestroyTime)
        Destroy();
    curDestroyTime += platform::Time::DeltaTime();
}

void SinglePlayGiganticMissileExplosion::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    Mob* mob = LivingMob(other);
    if (!mob || !singlePlaySkillGiganticMissile)
        return;
    HitMob(*mob, *singlePlaySkillGiganticMissile);
    static const std::string hitSound = kFireHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position(), &mob->transform());
}

void SinglePlayGiganticMissileExplosion::OnDestroyed() {
    static const std::string sound = kSound;
    SoundManager::PlayOneShotSFX(sound, transform().Position(), &transform());
    ObjectPoolManager::Instance().Return(kKey, &gameObject());
}

}  // namespace tqv
