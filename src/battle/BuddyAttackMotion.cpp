/*
 * Turns the animator's trigger into a timed attack: it starts the skeleton's animation, waits,
 * then calls the listener on the same body.
 */
#include "battle/BuddyAttackMotion.h"

#include "battle/Buddy.h"
#include "battle/SinglePlaySkeletonEventListener.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Skeleton.h"
#include "platform/Time.h"

namespace tqv {

void BuddyAttackMotion::Update() {
    auto* animator = GetComponent<platform::Animator>();
    auto* skeleton = GetComponent<platform::SkeletonAnimation>();
    if (animator && animator->IsTriggerSet(Buddy::kAttackTrigger)) {
        // Consumed at once, otherwise each frame would start the attack over.
        animator->ResetTrigger(Buddy::kAttackTrigger);
        attacking_ = true;
        elapsed_ = 0;
        if (skeleton)
            skeleton->SetAnimation(kAttackAnimation, false);
    }
    if (!attacking_)
        return;
    if (elapsed_ < eventTime) {
        elapsed_ += platform::Time::DeltaTime();
        return;
    }
    // Cleared before the listener is called, so one trigger gives at most one event.
    attacking_ = false;
    if (skeleton)
        skeleton->SetAnimation(kIdleAnimation, true);
    if (auto* listener = GetComponent<SinglePlaySkeletonEventListener>())
        listener->PlayEffect();
}

}  // namespace tqv
