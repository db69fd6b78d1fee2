#pragma once
// The attack animation of a buddy's body: the animator's "isAtk" trigger starts the skeleton's
// "attack" animation, whose hit event reaches the body's SinglePlaySkeletonEventListener after
// eventTime seconds of game time; then the body goes back to "idle". A new trigger during an
// attack starts it over.
#include "platform/Component.h"

namespace tqv {

class BuddyAttackMotion : public platform::Component {
public:
    static constexpr const char* kAttackAnimation = "attack";
    static constexpr const char* kIdleAnimation = "idle";

    float eventTime = 0.2f;

    bool IsAttacking() const { return attacking_; }

protected:
    void Update() override;

private:
    bool attacking_ = false;
    float elapsed_ = 0;
};

}  // namespace tqv
