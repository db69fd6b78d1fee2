#pragma once
// The second fire's bolt: flies flat and straight from beside the buddy toward the spot it was
// aimed at, and ends on the first mob it hits or after its lifetime.
#include "skills/buddy/BuddyFlatShot.h"

namespace tqv {

class BuddySkillSecondFire;

class BuddySecondFire : public BuddyFlatShot {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    void Init(BuddySkillSecondFire* skill, const platform::Vector3& targetPos);
    void OnCollideBegin(platform::Collider& other) override;

    BuddySkillSecondFire* skillSecondFire = nullptr;

protected:
    void Move(float dt) override;
};

}  // namespace tqv
