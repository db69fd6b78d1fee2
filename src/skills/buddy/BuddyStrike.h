#pragma once
// A strike placed at the skill's reach toward the target, living the skill's duration and hurting
// every mob that begins to touch it meanwhile. The kinds differ in height, pitch and hit sound.
#include <string>

#include "platform/Math.h"
#include "skills/buddy/BuddyProjectile.h"

namespace tqv {

class BuddySkill;

class BuddyStrike : public BuddyProjectile {
public:
    void Init(BuddySkill* skill, float lifetime, const platform::Vector3& toTarget);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;

    // Degrees from the world's left axis to the direction, the far way round for negative z.
    static float Yaw(const platform::Vector3& direction);

    float curDestroyTime = 0;
    float duration = 0;

protected:
    BuddyStrike(float raise, float pitch, std::string hitSound)
        : raise_(raise), pitch_(pitch), hitSound_(std::move(hitSound)) {}

    BuddySkill* skill_ = nullptr;

private:
    float raise_;
    float pitch_;
    std::string hitSound_;
};

}  // namespace tqv
