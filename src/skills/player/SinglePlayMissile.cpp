#include "skills/player/SinglePlayMissile.h"

#include "battle/AtkEffectUI.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/SinglePlaySkillFireball.h"

namespace tqv {

void SinglePlayMissile::Init(SinglePlaySkillFireball* launcher, const platform::Vector3& targetPos) {
    skillFireball = launcher;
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

void SinglePlayMissile::Proc() {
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

void SinglePlayMissile::Explosion() {
    platform::Transform* canvas = nullptr;
    if (skillFireball && skillFireball->owner && skillFireball->owner->playManager)
        canvas = skillFireball->owner->playManager->effectCanvas;
    if (!hitEffectKey.empty()) {
        if (platform::GameObject* effect =
                ObjectPoolManager::Instance().Get("IngameRes", hitEffectKey, canvas)) {
            auto* ui = effect->GetComponent<AtkEffectUI>();
            if (!ui)
                ui = effect->AddComponent<AtkEffectUI>();
            ui->Init(hitEffectKey, transform().Position(), kHitEffectSeconds);
        }
    }
    Destroy();
}

void SinglePlayMissile::OnCollideBegin(platform::Collider& other) {
    if (BreakGoldBox(other))
        Explosion();
    Mob* mob = LivingMob(other);
    if (!mob || !skillFireball || isDestroy)
        return;
    Hit(*mob, *skillFireball);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    Explosion();
}

void SinglePlayMissile::OnDestroyed() {
    if (skillFireball)
        skillFireball->RemoveFireball(this);
}

}  // namespace tqv
