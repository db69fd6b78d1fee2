/*
 * Runs a standing whirl that collects mobs by contact, hits them at intervals and drags some of
 * them inward. The contact callbacks keep moblsInRange up to date, and Update reads it through
 * Tick and Pull. The launcher is held by handle, so once it is gone the hits stop while the pull
 * goes on. Init must reset the list and both clocks because the object is pooled and reused.
 */
#include "skills/player/beat/SinglePlayAquaWaveTornado.h"

#include "battle/Mob.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayer.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlaySkillAquaWave.h"

namespace tqv {
namespace {

// Clears the velocity left on the body, so a mob released from the pull does not keep drifting.
void Halt(Mob& mob) {
    if (auto* body = mob.gameObject().GetComponent<platform::Rigidbody>())
        body->velocity = {};
}

}  // namespace

void SinglePlayAquaWaveTornado::Init(SinglePlaySkillAquaWave* launcher, SinglePlayer* character,
                                     const platform::Vector3& at) {
    singlePlaySkillAquaWave = platform::Handle<SinglePlaySkillAquaWave>(launcher);
    owner = character;
    moblsInRange.Clear();
    transform().SetPosition({at.x, 0.5f, at.z});
    const float scale = launcher ? launcher->Size() : 1.0f;
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
    curTicTime = 0;
    SetSkillLevelData(launcher ? launcher->levelData : nullptr);
}

void SinglePlayAquaWaveTornado::Update() {
    // The test is strict, so an update at exactly destroyTime still acts; once destroyed, the
    // tornado neither hits nor pulls.
    if (curDestroyTime > destroyTime)
        Destroy();
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    // The update that hits adds no time to the tick clock. With ticTime 0.5 and steps of 0.2 s,
    // the clock reaches 0.6 after three updates and the fourth one hits.
    if (curTicTime >= ticTime) {
        Tick();
        curTicTime = 0;
    } else {
        curTicTime += dt;
    }
    Pull(dt);
    curDestroyTime += dt;
}

void SinglePlayAquaWaveTornado::Tick() {
    moblsInRange.RemoveDead();
    const SinglePlaySkillAquaWave* launcher = singlePlaySkillAquaWave.Get();
    if (!launcher)
        return;
    static const std::string hitSound = kHitSound;
    for (std::size_t i = 0; i < moblsInRange.Size(); ++i) {
        Mob* mob = moblsInRange.At(i);
        // Checked again for each mob, since an earlier hit in this same pass may have changed its
        // state.
        if (!mob || mob->isDie)
            continue;
        Hit(*mob, *launcher);
        SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position(), &mob->transform());
    }
}

void SinglePlayAquaWaveTornado::Pull(float dt) {
    // Purged again because the hits of Tick may have killed mobs in this very update.
    moblsInRange.RemoveDead();
    const platform::Vector3 centre = transform().Position();
    for (std::size_t i = 0; i < moblsInRange.Size(); ++i) {
        Mob* mob = moblsInRange.At(i);
        if (!mob || (mob->mobType != "normal" && mob->mobType != "creature"))
            continue;
        platform::Vector3 away = mob->transform().Position() - centre;
        away.y = 0;
        // Direction only, not distance: a mob 3 units along x from the centre is pushed by (-0.05,
        // 0, 0) at the default force, as is one 1 unit away. Height is dropped first, so the pull
        // stays level.
        mob->KnockBack(away.Normalized() * -force, dt);
    }
}

void SinglePlayAquaWaveTornado::OnCollideBegin(platform::Collider& other) {
    if (other.gameObject().CompareTag(kGoldBoxTag)) {
        if (auto* box = other.gameObject().GetComponentInParent<SinglePlayGoldBox>())
            box->AttackBy();
    }
    // Reached after a gold box as well, as that branch does not return.
    if (Mob* mob = MobContacts::CarriedMob(other))
        moblsInRange.Add(*mob);
}

void SinglePlayAquaWaveTornado::OnCollideEnd(platform::Collider& other) {
    if (Mob* mob = MobContacts::CarriedMob(other)) {
        moblsInRange.Remove(*mob);
        Halt(*mob);
    }
}

void SinglePlayAquaWaveTornado::OnDestroyed() {
    // Mobs still inside are stopped here, before the list is cleared, because afterwards nothing
    // links them to this tornado.
    for (std::size_t i = 0; i < moblsInRange.Size(); ++i)
        if (Mob* mob = moblsInRange.At(i); mob && !mob->isDie)
            Halt(*mob);
    moblsInRange.Clear();
    ObjectPoolManager::Instance().Return(kTornadoKey, &gameObject());
}

}  // namespace tqv
