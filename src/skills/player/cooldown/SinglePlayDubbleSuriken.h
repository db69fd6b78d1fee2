#pragma once
// A returning shuriken: thrown at speed v, it slows evenly to a stop at distance Range, comes back
// through the point it was thrown from and speeds on backwards up to 2v, for Duration seconds,
// hitting every mob it passes through on the way out and back.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class SinglePlaySkillDubbleSuriken;

class SinglePlayDubbleSuriken : public CooldownProjectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire_01";

    void Init(SinglePlaySkillDubbleSuriken* launcher, const platform::Vector3& direction);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    float CurSpeed() const { return curSpeed; }

protected:
    void OnDestroyed() override;

private:
    platform::Vector3 dir{};
    SinglePlaySkillDubbleSuriken* singlePlaySkillDubbleSuriken = nullptr;
    float curDestroyTime = 0;
    float duration = 0;
    float curSpeed = 0;
    float acc = 0;
    float maxSpeed = 0;
};

}  // namespace tqv
