/*
 * Flies the missile and deals its damage in ticks. Collisions only keep the set `moblsInRange` up
 * to date; Proc moves the missile, raises its speed, and on a due tick strikes the whole set
 * through AttackByDamageAll. When the flight time has run out Proc calls Explosion, which hands
 * the skill, owner and position to a pooled explosion and then destroys the missile.
 */
#include "skills/player/cooldown/SinglePlayGiganticMissile.h"

#include <algorithm>

#include "battle/Mob.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Physics.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayGiganticMissileExplosion.h"
#include "skills/player/cooldown/SinglePlaySkillGiganticMissile.h"

namespace tqv {

void SinglePlayGiganticMissile::Init(SinglePlaySkillGiganticMissile* launcher,
                                     const platform::Vector3& targetPos) {
    skillGiganticMissile = launcher;
    owner = launcher ? launcher->owner : nullptr;
    // An owner implies a launcher, so the one test covers both for the rest of Init.
    if (!owner) {
        Destroy();
        return;
    }
    destroyTime = launcher->Duration();
    const platform::Vector3 start = MissileStart(*owner);
    transform().SetPosition(start);
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    dir = FlatDirection(start, targetPos);
    curDestroyTime = 0;
    curTicTime = 0;
    SetSkillLevelData(launcher->levelData);
    // Comes after SetSkillLevelData because RowSpeed reads the level row; without a row the speed
    // starts at 0.
    curSpeed = RowSpeed();
}

float SinglePlayGiganticMissile::RowSpeed() const {
    return skillLevelData ? skillLevelData->Speed : 0;
}

void SinglePlayGiganticMissile::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    // A zero direction gives no heading to look along, so the missile keeps the rotation it has.
    if (dir.SqrMagnitude() > 0)
        transform().SetRotation(platform::Quaternion::LookRotation(dir));
    transform().Translate(dir * (curSpeed * dt));
    // The cap is tested before the step is added, so the speed can end up to one `acc` above it.
    // With a row speed of 3 and maxSpeedRate 2, steps are added as long as the speed is no more
    // than 6.
    if (curSpeed <= RowSpeed() * maxSpeedRate)
        curSpeed += acc;

    // The frame that strikes adds no time, and what ran over ticTime is dropped. With ticTime 0.1
    // and frames of 0.03 s the timer reads 0.12 after four frames, so the fifth strikes and the
    // count restarts from 0.
    if (curTicTime >= ticTime) {
        AttackByDamageAll();
        curTicTime = 0;
    } else {
        curTicTime += dt;
    }

    // Tested after the tick, so a tick due in the last frame still lands before the explosion. A
    // flight time of 0 explodes in the first Proc.
    if (destroyTime <= curDestroyTime)
        Explosion();
    else
        curDestroyTime += dt;
}

void SinglePlayGiganticMissile::AttackByDamageAll() {
    CheckMobs();
    if (!skillGiganticMissile)
        return;
    static const std::string hitSound = kFireHitSound;
    // A hit may kill a mob and so end contacts; the set is read by index.
    for (std::size_t i = 0; i < moblsInRange.size(); ++i) {
        Mob* mob = moblsInRange[i].Get();
        // Tested again although CheckMobs has just run, since a hit earlier in this loop may have
        // changed the mobs that follow.
        if (!mob || mob->isDie)
            continue;
        HitMob(*mob, *skillGiganticMissile, ticDamage);
        SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position(), &mob->transform());
    }
}

void SinglePlayGiganticMissile::CheckMobs() {
    std::erase_if(moblsInRange, [](const auto& entry) {
        const Mob* mob = entry.Get();
        return !mob || mob->isDie;
    });
}

// Whether or not an explosion could be had, the missile ends here; a failure is only logged.
void SinglePlayGiganticMissile::Explosion() {
    platform::GameObject* object =
        ObjectPoolManager::Instance().Get("IngameRes", SinglePlayGiganticMissileExplosion::kKey);
    if (!object) {
        Log::Error("SinglePlayGiganticMissile: no explosion", SinglePlayGiganticMissileExplosion::kKey);
    } else if (auto* explosion = object->GetComponent<SinglePlayGiganticMissileExplosion>()) {
        explosion->Init(skillGiganticMissile, owner, transform().Position());
    } else {
        Log::Error("SinglePlayGiganticMissile: not an explosion", SinglePlayGiganticMissileExplosion::kKey);
        // An object without the explosion component would otherwise stay out of the pool with
        // nothing to bring it back.
        ObjectPoolManager::Instance().Return(SinglePlayGiganticMissileExplosion::kKey, object);
    }
    Destroy();
}

void SinglePlayGiganticMissile::OnCollideBegin(platform::Collider& other) {
    BreakGoldBox(other);
    Mob* mob = AnyMob(other);
    if (!mob)
        return;
    // A mob is listed once however many contacts it begins, so a tick hits it once.
    const bool listed = std::any_of(moblsInRange.begin(), moblsInRange.end(),
                                    [mob](const auto& entry) { return entry.Get() == mob; });
    if (!listed)
        moblsInRange.push_back(platform::Handle<Mob>(mob));
}

void SinglePlayGiganticMissile::OnCollideEnd(platform::Collider& other) {
    Mob* mob = AnyMob(other);
    if (!mob)
        return;
    std::erase_if(moblsInRange, [mob](const auto& entry) { return entry.Get() == mob; });
    // Whatever velocity the body has when the contact ends is cleared, so the mob doesn't drift on
    // once the missile has passed.
    if (auto* body = mob->gameObject().GetComponent<platform::Rigidbody>())
        body->velocity = {};
}

void SinglePlayGiganticMissile::OnDestroyed() {
    moblsInRange.clear();
    // The launcher is null when Init turned the missile down for want of one.
    if (skillGiganticMissile)
        skillGiganticMissile->RemoveGiganticMissile(this);
}

}  // namespace tqv
