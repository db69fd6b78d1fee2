#pragma once
// The wind shot: flies flat toward the spot it was aimed at, passes through mobs until it has hit
// hitCount of them, and ends on a map cube or after its lifetime.
#include "platform/Math.h"
#include "skills/buddy/BuddyProjectile.h"

namespace tqv {

class BuddySkillWindShot;

class BuddyWindShot : public BuddyProjectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    void Init(BuddySkillWindShot* skill, const platform::Vector3& targetPos);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;

    float speed = 10;
    float destroyTime = 0;
    int hitCount = 3;
    int curHitCount = 0;
    platform::Vector3 dir{};
    float curDestroyTime = 0;
    BuddySkillWindShot* skillWindShot = nullptr;
};

}  // namespace tqv
