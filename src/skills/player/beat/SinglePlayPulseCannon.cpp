/*
 * Deals damage on a timer from a set of touched mobs rather than at the moment of contact.
 * Collision begin and end add and remove mobs in moblsInRange, and Proc walks that set on each
 * tick while putting the beam back beside its owner every frame. Init has to run first, because
 * Proc does nothing without an owner and a launcher.
 */
#include "skills/player/beat/SinglePlayPulseCannon.h"

#include "battle/Mob.h"
#include "battle/SinglePlayGoldBox.h"
#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/beat/SinglePlaySkillPulseCannon.h"

namespace tqv {

void SinglePlayPulseCannon::Init(SinglePlaySkillPulseCannon* launcher) {
    skillPulseCannon = launcher;
    // Cleared ahead of the null check, so contacts from before this call are gone even when Init
    // gives up.
    moblsInRange.Clear();
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    owner = launcher->owner;
    // Needs owner set above; it also puts the beam in place before the launcher plays the spawn
    // sound there.
    FollowOwner();
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    destroyTime = launcher->Duration();
    curTicTime = curDestroyTime = 0;
    SetSkillLevelData(launcher->levelData);
}

void SinglePlayPulseCannon::FollowOwner() {
    const platform::Vector3 facing = owner->prevMoveDir;
    transform().SetPosition(owner->transform().Position() + platform::Vector3{facing.x * 0.25f, 0.5f, 0});
    // A zero facing gives no direction to look along, so the beam keeps its last rotation.
    if (facing != platform::Vector3{})
        transform().SetRotation(platform::Quaternion::LookRotation(facing));
}

void SinglePlayPulseCannon::Proc() {
    if (isDestroy || !owner || !skillPulseCannon)
        return;
    const float dt = platform::Time::DeltaTime();
    FollowOwner();
    // The frame that hits adds no time: with 0.04 s frames and a ticTime of 0.1 the timer reads
    // 0.04, 0.08, 0.12, and the fourth frame hits.
    if (curTicTime >= ticTime) {
        static const std::string hitSound = kHitSound;
        for (std::size_t i = 0; i < moblsInRange.Size(); ++i) {
            Mob* mob = moblsInRange.At(i);
            if (!mob || mob->isDie)
                continue;
            Hit(*mob, *skillPulseCannon);
            SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position(), &mob->transform());
        }
        // Dead mobs are skipped in the loop and dropped only here, so the indexes do not shift
        // during the walk.
        moblsInRange.RemoveDead();
        curTicTime = 0;
    } else {
        curTicTime += dt;
    }
    if (curDestroyTime >= destroyTime)
        Destroy();
    else
        curDestroyTime += dt;
}

void SinglePlayPulseCannon::OnCollideBegin(platform::Collider& other) {
    if (other.gameObject().CompareTag(kGoldBoxTag)) {
        if (auto* box = other.gameObject().GetComponentInParent<SinglePlayGoldBox>())
            box->AttackBy();
    }
    // Entering the beam only registers the mob; its first hit comes with the next tick.
    if (Mob* mob = MobContacts::CarriedMob(other))
        moblsInRange.Add(*mob);
}

void SinglePlayPulseCannon::OnCollideEnd(platform::Collider& other) {
    if (Mob* mob = MobContacts::CarriedMob(other))
        moblsInRange.Remove(*mob);
}

void SinglePlayPulseCannon::OnDestroyed() {
    moblsInRange.Clear();
    if (skillPulseCannon)
        skillPulseCannon->RemoveProjectile(this);
}

}  // namespace tqv
