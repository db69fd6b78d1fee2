#include "skills/player/beat/SinglePlayHellFire.h"

#include "battle/Mob.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/beat/BeatHitEffect.h"
#include "skills/player/beat/SinglePlaySkillHellFire.h"

namespace tqv {

void SinglePlayHellFire::Init(SinglePlaySkillHellFire* launcher, const platform::Vector3& targetPos) {
    skillHellFire = launcher;
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    SinglePlayer* owner = launcher->owner;
    const platform::Vector3 start =
        owner->transform().Position() + platform::Vector3{owner->prevMoveDir.x * 0.25f, 0.125f, 0};
    transform().SetPosition(start);
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    platform::Vector3 flat = (targetPos - start).Normalized();
    flat.y = 0;
    dir = flat.Normalized();
    destroyTime = launcher->Duration();
    curDestroyTime = 0;
    SetSkillLevelData(launcher->levelData);
}

void SinglePlayHellFire::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    // The template's rotation orients the flight.
    transform().Translate(transform().Rotation() * (dir * speed * dt));
    if (destroyTime <= curDestroyTime)
        Destroy();
    else
        curDestroyTime += dt;
}

void SinglePlayHellFire::Explosion() {
    BeatHitEffect::Show(hitEffectKey, skillHellFire, transform().Position());
    Destroy();
}

void SinglePlayHellFire::OnCollideBegin(platform::Collider& other) {
    if (other.gameObject().CompareTag(kGoldBoxTag)) {
        Explosion();
        if (auto* box = other.gameObject().GetComponentInParent<SinglePlayGoldBox>())
            box->Remove();
        return;
    }
    Mob* mob = LivingMob(other);
    if (!mob || !skillHellFire)
        return;
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    Hit(*mob, *skillHellFire);
}

void SinglePlayHellFire::OnDestroyed() {
    if (skillHellFire)
        skillHellFire->RemoveProjectile(this);
}

}  // namespace tqv
