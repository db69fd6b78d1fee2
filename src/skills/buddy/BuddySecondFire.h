#pragma once
// The second fire's bolt: flies flat and straight from beside the buddy toward the spot it was
// aimed at, and ends on the first mob it hits or after its lifetime.
#include "platform/Math.h"
#include "skills/buddy/BuddyProjectile.h"

namespace tqv {

class BuddySkillSecondFire;

class BuddySecondFire : public BuddyProjectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    void Init(BuddySkillSecondFire* skill, const platform::Vector3& targetPos);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;

    float speed = 10;
    float destroyTime = 0;
    float curDestroyTime = 0;
    BuddySkillSecondFire* skillSecondFire = nullptr;
    platform::Vector3 dir{};
};

}  // namespace tqv
