#pragma once
// One fireball of the mob's fan: flies flat and straight from the mob, bursts on the character or
// on a blocking projectile of the player, and ends after its lifetime.
#include "platform/Math.h"
#include "skills/mob/SinglePlayMobHazard.h"

namespace tqv {

class SinglePlayMobSkillFireball;

class SinglePlayMobFireball : public SinglePlayMobHazard {
public:
    static constexpr const char* kPoolKey = "SinglePlayMobFireball";

    // At the owner's position, flying along the target point's direction made flat.
    void Init(SinglePlayMobSkillFireball* skill, const platform::Vector3& targetPoint);
    void Proc();
    void Destroy();
    // The hit effect at the fireball, then its end.
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;

    float speed = 10;
    float destroyTime = 3;
    float curDestroyTime = 0;
    SinglePlayMobSkillFireball* skillFireball = nullptr;
    platform::Vector3 dir{};
};

}  // namespace tqv
