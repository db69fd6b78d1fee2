#pragma once
// The heavy missile: flies flat and straight from beside the character towards the point it was
// aimed at, its speed following accCurve over the flight up to maxSpeedRate times the row's speed,
// and explodes on the first gold box or living mob it touches. It never hits by itself; at the end
// of its flight time it vanishes without an explosion.
#include "platform/AnimationCurve.h"
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class SinglePlaySkillHeavyMissile;

class SinglePlayHeavyMissile : public CooldownProjectile {
public:
    void Init(SinglePlaySkillHeavyMissile* launcher, const platform::Vector3& targetPos);
    void Proc() override;
    // The explosion at the missile, then the end of its life.
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    // Speed boost over the flight, read at elapsed / flight time.
    platform::AnimationCurve accCurve{{{0, 0, 1, 1}, {1, 1, 1, 1}}};
    float maxSpeedRate = 2;
    float destroyTime = 0;
    float curDestroyTime = 0;
    SinglePlaySkillHeavyMissile* skillHeavyMissile = nullptr;
    platform::Vector3 dir{};
    float maxAcc = 0;
    float curAcc = 0;
    float curSpeed = 0;

protected:
    void OnDestroyed() override;

private:
    float RowSpeed() const;
};

}  // namespace tqv
