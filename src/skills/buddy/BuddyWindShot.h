#pragma once
// The wind shot: flies flat toward the spot it was aimed at, passes through mobs until it has hit
// hitCount of them, and ends on a map cube or after its lifetime.
#include "skills/buddy/BuddyFlatShot.h"

namespace tqv {

class BuddySkillWindShot;

class BuddyWindShot : public BuddyFlatShot {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    void Init(BuddySkillWindShot* skill, const platform::Vector3& targetPos);
    void OnCollideBegin(platform::Collider& other) override;

    int hitCount = 3;
    int curHitCount = 0;
    BuddySkillWindShot* skillWindShot = nullptr;

protected:
    void Move(float dt) override;
};

}  // namespace tqv
