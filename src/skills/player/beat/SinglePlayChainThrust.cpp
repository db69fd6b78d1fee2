/*
 * Drives a chain through three phases: out, pause and back. Proc tells them apart by dir and
 * isReturn: a set dir with isReturn false is the way out, a zero dir holds the tip in place, and
 * isReturn brings it home. curDestroyTime times both moves and is restarted between them, with
 * oriPos as the start of the current move. Contacts hurt mobs in whichever phase they begin.
 */
#include "skills/player/beat/SinglePlayChainThrust.h"

#include <algorithm>

#include "battle/Mob.h"
#include "battle/SinglePlayer.h"
#include "framework/SoundManager.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/player/beat/BeatHitEffect.h"
#include "skills/player/beat/SinglePlaySkillChainThrust.h"

namespace tqv {
namespace {

// Drops the height before normalising, so the chain turns and travels level; callers compare the
// result with zero before using it as a rotation.
platform::Vector3 Flat(platform::Vector3 v) {
    v.y = 0;
    return v.Normalized();
}

}  // namespace

void SinglePlayChainThrust::Init(SinglePlaySkillChainThrust* launcher, const platform::Vector3& direction) {
    skillChainThrust = launcher;
    if (!launcher || !launcher->owner) {
        Destroy();
        return;
    }
    destroyTime = launcher->Duration();
    oriPos = launcher->owner->transform().Position();
    transform().SetPosition(oriPos);
    dir = Flat(direction);
    if (dir != platform::Vector3{})
        transform().SetRotation(platform::Quaternion::LookRotation(dir));
    const float scale = launcher->Size();
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = curWaitTime = 0;
    isReturn = false;
    // Both ends start at the character, so a reused chain does not show the line of its previous
    // use.
    linePositions = {oriPos + lineOffset, oriPos + lineOffset};
    SetSkillLevelData(launcher->levelData);
}

void SinglePlayChainThrust::Proc() {
    if (isDestroy || !skillChainThrust || !skillChainThrust->owner)
        return;
    const float dt = platform::Time::DeltaTime();
    const platform::Vector3 character = skillChainThrust->owner->transform().Position();
    linePositions = {transform().Position() + lineOffset, character + lineOffset};

    // A phase of no length is over at once.
    const float t = destroyTime > 0 ? std::clamp(curDestroyTime / destroyTime, 0.0f, 1.0f) : 1.0f;
    if (dir == platform::Vector3{}) {
        // While the tip is held, the character may walk around it, so the chain is turned to keep
        // pointing away from the character.
        const platform::Vector3 outward = Flat(transform().Position() - character);
        if (outward != platform::Vector3{})
            transform().SetRotation(platform::Quaternion::LookRotation(outward));
    } else if (!isReturn) {
        // The clamped t stops the tip at full length: with Range 3 and destroyTime 0.2, a clock of
        // 0.25 still gives 3 units.
        transform().SetPosition(oriPos + dir * (skillChainThrust->Range() * t));
    } else {
        // Aims at the character's current position, not the one at launch. From x = 4 with the
        // character now at x = 1, half the time puts the tip at x = 2.5.
        transform().SetPosition(oriPos + (character - oriPos) * t);
    }

    if (curDestroyTime >= destroyTime) {
        if (isReturn) {
            Destroy();
        } else if (curWaitTime < waitTime) {
            // A zero dir selects the holding branch on the next Proc. With waitTime 0.1 and steps
            // of 0.04 s, three Procs add up to 0.12 and the fourth starts the return.
            dir = {};
            curWaitTime += dt;
        } else {
            isReturn = true;
            dir = Flat(character - transform().Position());
            // Turned against the direction of travel, so the tip keeps facing outward while it is
            // drawn back.
            if (dir != platform::Vector3{})
                transform().SetRotation(platform::Quaternion::LookRotation(-dir));
            curDestroyTime = 0;
            // The return is interpolated from here, so the held tip position has to replace the
            // launch point.
            oriPos = transform().Position();
        }
    }
    curDestroyTime += dt;
}

void SinglePlayChainThrust::OnCollideBegin(platform::Collider& other) {
    if (BreakGoldBox(other))
        return;
    Mob* mob = LivingMob(other);
    if (!mob || !skillChainThrust)
        return;
    Hit(*mob, *skillChainThrust);
    static const std::string hitSound = kHitSound;
    SoundManager::PlayOneShotSFX(hitSound, mob->transform().Position());
    BeatHitEffect::Show(hitEffectKey, skillChainThrust, transform().Position());
}

void SinglePlayChainThrust::OnDestroyed() {
    if (skillChainThrust)
        skillChainThrust->RemoveProjectile(this);
}

}  // namespace tqv
