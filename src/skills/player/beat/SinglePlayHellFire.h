#pragma once
// The hell fire's bolt: flies like the fireball's missile but burns through every mob in its path;
// only a gold box or the end of its lifetime stops it.
#include <string>

#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class SinglePlaySkillHellFire;

class SinglePlayHellFire : public Projectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    void Init(SinglePlaySkillHellFire* launcher, const platform::Vector3& targetPos);
    void Proc() override;
    // The hit effect at the bolt, then the end of its life.
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    float speed = 15;
    float destroyTime = 0;
    float curDestroyTime = 0;
    std::string hitEffectKey;
    SinglePlaySkillHellFire* skillHellFire = nullptr;
    platform::Vector3 dir{};

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
