/*
 * Flies a missile whose speed is read from a curve and which bursts on contact. Init sets the
 * direction and the largest boost; Proc moves the missile, then works out the next frame's speed
 * from the elapsed share of the flight. There are two ways to end: a collision goes through
 * Explosion, which starts a pooled explosion first, while a spent flight time goes straight to
 * Destroy.
 */
#include "skills/player/cooldown/SinglePlayHeavyMissile.h"

#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "framework/ObjectPoolManager.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayHeavyMissileExplosion.h"
#include "skills/player/cooldown/SinglePlaySkillHeavyMissile.h"

namespace tqv {

void SinglePlayHeavyMissile::Init(SinglePlaySkillHeavyMissile* launcher, const platform::Vector3& targetPos) {
    skillHeavyMissile = launcher;
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    destroyTime = launcher->Duration();
    const platform::Vector3 start = MissileStart(*launcher->owner);
    transform().SetPosition(start);
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    dir = FlatDirection(start, targetPos);
    curDestroyTime = 0;
    SetSkillLevelData(launcher->levelData);
    curSpeed = RowSpeed();
    curAcc = 0;
    // The part of the top speed that lies above the row's speed: a row speed of 3 with
    // maxSpeedRate 2 gives a boost of up to 3, so 6 at the most on a curve that peaks at 1.
    maxAcc = (maxSpeedRate - 1) * RowSpeed();
}

float SinglePlayHeavyMissile::RowSpeed() const {
    return skillLevelData ? skillLevelData->Speed : 0;
}

void SinglePlayHeavyMissile::Proc() {
    if (isDestroy)
        return;
    const float dt = platform::Time::DeltaTime();
    if (dir.SqrMagnitude() > 0)
        transform().SetRotation(platform::Quaternion::LookRotation(dir));
    // Uses the speed set in the frame before; the first frame flies at the plain row speed.
    transform().Translate(dir * (curSpeed * dt));
    // A zero flight time reads as the end of the curve.
    const float progress = destroyTime > 0 ? curDestroyTime / destroyTime : 1;
    const float boost = accCurve.Evaluate(progress);
    curAcc = boost * maxAcc;
    // Worked out afresh from the row speed, not added up, so the frame rate doesn't change the
    // curve. Halfway through the default curve a row speed of 3 gives 3 + 0.5 * 3 = 4.5.
    curSpeed = RowSpeed() + curAcc;
    if (destroyTime <= curDestroyTime)
        Destroy();
    else
        curDestroyTime += dt;
}

void SinglePlayHeavyMissile::Explosion() {
    const char* key = SinglePlayHeavyMissileExplosion::kKey;
    platform::GameObject* object = ObjectPoolManager::Instance().Get("IngameRes", key);
    if (!object) {
        Log::Error("SinglePlayHeavyMissile: no explosion", key);
    } else if (auto* explosion = object->GetComponent<SinglePlayHeavyMissileExplosion>()) {
        // Init comes before the sound, which is played at the explosion's transform and so needs
        // it in place.
        explosion->Init(skillHeavyMissile, skillHeavyMissile ? skillHeavyMissile->owner : nullptr,
                        transform().Position());
        static const std::string sound = SinglePlayHeavyMissileExplosion::kSound;
        SoundManager::PlayOneShotSFX(sound, explosion->transform().Position(), &explosion->transform());
    } else {
        Log::Error("SinglePlayHeavyMissile: not an explosion", key);
        ObjectPoolManager::Instance().Return(key, object);
    }
    // Reached on the failure paths too, so a missile that gets no explosion still ends at its
    // first contact.
    Destroy();
}

void SinglePlayHeavyMissile::OnCollideBegin(platform::Collider& other) {
    // A gold box settles the matter by itself; the mob test runs only when BreakGoldBox returns
    // false.
    if (BreakGoldBox(other) || LivingMob(other))
        Explosion();
}

void SinglePlayHeavyMissile::OnDestroyed() {
    if (skillHeavyMissile)
        skillHeavyMissile->RemoveHeavyMissile(this);
}

}  // namespace tqv
