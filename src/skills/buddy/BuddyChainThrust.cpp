/*
 * Drives one chain head through three phases on two timers: curDestroyTime runs the way out,
 * curWaitTime the pause, and isReturn marks the way back. Init must run before the first Proc,
 * since it sets the speed, start point and timers that Proc steps. Contacts arrive apart from that
 * step and deal damage without ending the chain.
 */
#include "skills/buddy/BuddyChainThrust.h"

#include <cmath>

#include "battle/Buddy.h"
#include "framework/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "skills/buddy/BuddyHit.h"
#include "skills/buddy/BuddySkillChainThrust.h"

namespace tqv {
namespace {

// The height goes before normalizing, so a target above or below does not shorten the step along
// the ground.
platform::Vector3 Flat(platform::Vector3 v) {
    v.y = 0;
    return v.Normalized();
}

}  // namespace

void BuddyChainThrust::Init(BuddySkillChainThrust* skill, const platform::Vector3& direction) {
    skillChainThrust = skill;
    Buddy* buddy = skill->Owner();
    const float reachTime = skill->Duration() * skill->Size();
    const float side = buddy ? std::fabs(buddy->prevMoveDir.x) : 0;
    if (reachTime == 0) {
        Log::Error("BuddyChainThrust: zero duration or size in BuddySkillData", skill->SkillId());
        speed = 0;
    } else {
        // The quarter unit is the sideways head start ShotStart already gives. Range 5, facing
        // fully sideways, duration 0.5 and size 1 give 4.75 / 0.5 = 9.5 units a second.
        speed = (skill->Range() - 0.25f * side) / skill->Duration() / skill->Size();
    }
    destroyTime = skill->Duration();
    transform().SetPosition(skill->ShotStart());
    dir = Flat(direction);
    const float scale = skill->Size();
    transform().SetLocalScale({scale, scale, scale});
    curDestroyTime = 0;
    curWaitTime = 0;
    isReturn = false;
    const platform::Vector3 head = transform().Position() + lineOffset;
    linePoints = {head, head};
    // Ending waits until all fields are set; MakeChain still lists the chain afterwards, and the
    // launcher's next removal pass takes it off again.
    if (reachTime == 0 || !buddy)
        Destroy();
}

void BuddyChainThrust::Proc() {
    if (isDestroy)
        return;
    Buddy* buddy = owner();
    if (!buddy) {
        Destroy();
        return;
    }
    const float dt = platform::Time::DeltaTime();
    const platform::Vector3 home = buddy->transform().Position();
    linePoints = {transform().Position() + lineOffset, home + lineOffset};

    // A zero dir marks the pause: the head stays put and only turns to face away from the buddy.
    if (dir != platform::Vector3::Zero()) {
        transform().SetRotation(platform::Quaternion::LookRotation(isReturn ? dir * -1.0f : dir));
        // Out along the facing; back along the head's own back axis.
        const platform::Vector3 axis = isReturn ? transform().Forward() * -1.0f : transform().Forward();
        transform().Translate(axis * (speed * dt));
    } else {
        transform().SetRotation(platform::Quaternion::LookRotation(Flat(transform().Position() - home)));
    }

    // With waitTime 0.1 and frames of 0.05, two frames wait and the third starts the return. From
    // then on dir is taken anew each frame, so the head follows a moving buddy.
    if (destroyTime <= curDestroyTime) {
        if (curWaitTime < waitTime) {
            dir = platform::Vector3::Zero();
            curWaitTime += dt;
        } else {
            isReturn = true;
            dir = Flat(home - transform().Position());
        }
    }
    // Tested on the return only, because the head starts well within this distance of the buddy.
    if (isReturn && platform::Vector3::Distance(transform().Position(), home) < kReturnDistance) {
        Destroy();
        return;
    }
    curDestroyTime += dt;
}

void BuddyChainThrust::OnCollideBegin(platform::Collider& other) {
    Mob* mob = BuddyHit::LivingMob(other);
    static const std::string hitSound = kHitSound;
    if (mob && skillChainThrust)
        BuddyHit::Hit(*mob, *skillChainThrust, hitSound);
}

}  // namespace tqv
