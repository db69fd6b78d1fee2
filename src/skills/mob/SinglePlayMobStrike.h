#pragma once
// Base of the lightning strikes: a bar warning for limitTime, then the effect for destroyTime,
// then the end routine waits destroyTime more and returns the strike to the pool under its class
// name. A living character touching the strike is hurt (the kinds decide who is spared).
#include "platform/Math.h"
#include "platform/Routine.h"
#include "skills/mob/SinglePlayMobHazard.h"

namespace platform {
class GameObject;
}

namespace tqv {

class SinglePlayMobStrike : public SinglePlayMobHazard {
public:
    static constexpr float kStun = 0.02f;
    static constexpr float kKnockback = 0.3f;

    void Update() override;
    // Starts the end routine; only while the object is active.
    void Destroy();
    void OnCollideBegin(platform::Collider& other) override;

    platform::GameObject* goIndicator = nullptr;
    platform::GameObject* goIndicatorRange = nullptr;
    platform::GameObject* goIndicatorFx = nullptr;
    platform::GameObject* goEffect = nullptr;
    float curDestroyTime = 0;
    float curLimitTime = 0;
    float destroyTime = 0.25f;
    float limitTime = 0;

protected:
    // The common start: scale, centre, warning shown, the skill's warning time, timers 0.
    void Begin(const platform::Vector3& center, const platform::Vector3& scale, float warning);
    // Whether a hit on the character spares it; none is spared here.
    virtual bool Spares(const SinglePlayer&) const { return false; }
    virtual float Damage() const = 0;
    // Leaves the skill's list, just before going back to the pool.
    virtual void LeaveSkill() = 0;
    virtual const char* PoolKey() const = 0;

private:
    platform::Routine End();

    bool effectShown_ = false;
};

}  // namespace tqv
