/*
 * Carries a hammer through two phases, flying and ending. Begin sets up the flight, StepLife
 * counts it down, and StartDestroy switches to the ending phase, in which contacts are ignored.
 * The animation event then ends the life and the launcher gets the hammer back.
 */
#include "skills/player/cooldown/HammerProjectile.h"

#include "battle/AtkEffectUI.h"
#include "battle/Mob.h"
#include "battle/PlayManager.h"
#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/CooldownLauncher.h"

namespace tqv {

void HammerProjectile::OnEnable() {
    CooldownProjectile::OnEnable();
    // A reused hammer still has the flag from its last life and would ignore its contacts.
    isEnding = false;
}

// The launcher must not be null here; it is read without a test.
void HammerProjectile::Begin(CooldownLauncher* launcher) {
    launcher_ = launcher;
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    destroyTime = launcher->Duration();
    curDestroyTime = 0;
    anim = gameObject().GetComponent<platform::Animator>();
    if (anim)
        anim->Play(kIdleState);
    SetSkillLevelData(launcher->levelData);
}

void HammerProjectile::StepLife(float dt) {
    if (destroyTime <= curDestroyTime)
        StartDestroy();
    else
        curDestroyTime += dt;
}

void HammerProjectile::StartDestroy() {
    // Lets the trigger be set only once per life, even if StepLife asks again while the animation
    // plays.
    if (!IsFlying())
        return;
    isEnding = true;
    if (anim)
        anim->SetTrigger(kDestroyTrigger);
}

void HammerProjectile::Explosion() {
    if (hitEffectKey.empty())
        return;
    // The canvas stays null when a link from launcher to play manager is missing, and the effect
    // is then requested without a parent.
    platform::Transform* canvas = nullptr;
    if (launcher_ && launcher_->owner && launcher_->owner->playManager)
        canvas = launcher_->owner->playManager->effectCanvas;
    platform::GameObject* effect = ObjectPoolManager::Instance().Get("IngameRes", hitEffectKey, canvas);
    if (!effect)
        return;
    auto* ui = effect->GetComponent<AtkEffectUI>();
    if (!ui)
        ui = effect->AddComponent<AtkEffectUI>();
    ui->Init(hitEffectKey, transform().Position(), kHitEffectSeconds);
}

void HammerProjectile::OnCollideBegin(platform::Collider& other) {
    if (isEnding)
        return;
    BreakGoldBox(other);
    Mob* mob = LivingMob(other);
    if (!mob || !launcher_)
        return;
    HitMob(*mob, *launcher_);
    if (PlaysHitSound()) {
        static const std::string hitSound = kFireHitSound;
        SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    }
    // Runs even when the hit has just killed the mob, whereas the stun below needs a survivor of
    // type "normal" or "creature".
    OnMobHit(other);
    if (!mob->isDie && (mob->mobType == "normal" || mob->mobType == "creature"))
        mob->Stun(launcher_->Stun());
    Explosion();
}

void HammerProjectile::OnAnimationEvent(const std::string& eventName) {
    if (eventName == kEndAnimEvent)
        EndAnim();
}

void HammerProjectile::OnDestroyed() {
    if (launcher_)
        launcher_->RemoveProjectile(this);
}

}  // namespace tqv
