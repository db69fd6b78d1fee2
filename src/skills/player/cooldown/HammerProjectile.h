#pragma once
// Base of the hammers: a piercing projectile that hits every living mob it enters with the full
// damage, stuns the ordinary ones, shows a screen-space hit effect, and when its flight time is over
// plays its destroy animation, whose end (EndAnim) hands it back to its launcher.
#include <string>

#include "platform/Animator.h"
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class CooldownLauncher;

class HammerProjectile : public CooldownProjectile, public platform::AnimationEventReceiver {
public:
    static constexpr const char* kIdleState = "Eff_hammer_idle";
    static constexpr const char* kDestroyTrigger = "isDestroy";
    static constexpr const char* kEndAnimEvent = "EndAnim";
    static constexpr float kHitEffectSeconds = 0.5f;

    // Stops the hammer (no motion, no contacts) and starts its destroy animation.
    void StartDestroy();
    // The destroy animation's end: the life ends and the launcher takes the hammer back.
    void EndAnim() { Destroy(); }
    // The screen-space hit effect at the hammer.
    void Explosion();
    // Called by an animation event; does nothing.
    void Deatcive() {}
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}
    void OnAnimationEvent(const std::string& eventName) override;

    // Flying, not yet ending.
    bool IsFlying() const { return !isDestroy && !isEnding; }

    float speed = 10;
    float destroyTime = 0;
    float curDestroyTime = 0;
    std::string hitEffectKey;
    platform::Vector3 dir{};
    platform::Animator* anim = nullptr;

protected:
    // Common start of a life: launcher, scale Size, flight time Duration, the idle animation, the row.
    void Begin(CooldownLauncher* launcher);
    // The life test after the motion of a frame.
    void StepLife(float dt);
    // What the hammer adds to a hit on a living mob before the stun (a throwing hammer bounces).
    virtual void OnMobHit(platform::Collider&) {}
    // The hit sound at the mob; the plain hammer's only.
    virtual bool PlaysHitSound() const { return false; }
    void OnEnable() override;
    void OnDestroyed() override;

    CooldownLauncher* launcher_ = nullptr;
    bool isEnding = false;
};

}  // namespace tqv
