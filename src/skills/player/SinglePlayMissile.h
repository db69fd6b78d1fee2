#pragma once
// The fireball's missile: flies flat and straight from beside the character towards the point it
// was aimed at, bursts on the first mob or gold box it touches and fades after its lifetime.
#include <string>

#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class SinglePlaySkillFireball;

class SinglePlayMissile : public Projectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";
    static constexpr float kHitEffectSeconds = 0.5f;

    void Init(SinglePlaySkillFireball* launcher, const platform::Vector3& targetPos);
    void Proc() override;
    // The hit effect at the missile, then the end of its life.
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    float speed = 10;
    float destroyTime = 0;
    float curDestroyTime = 0;
    std::string hitEffectKey;
    SinglePlaySkillFireball* skillFireball = nullptr;
    platform::Vector3 dir{};

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
