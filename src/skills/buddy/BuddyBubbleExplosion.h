#pragma once
// The water bubble's splash: stands on the ground where the bubble burst, hurts every mob that
// begins to touch it and goes back to the pool by itself after its lifetime. It belongs to no
// skill list and is never ended early, so a cleared skill leaves it to run out.
#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class Buddy;
class BuddySkillWaterBubble;

class BuddyBubbleExplosion : public Projectile {
public:
    static constexpr const char* kPoolKey = "BuddyBubbleExplosion";
    static constexpr const char* kHitSound = "Single_Hit_Water03";
    static constexpr float kHeight = 0.5f;

    void Init(BuddySkillWaterBubble* skill, Buddy* buddy, const platform::Vector3& position);
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    float destroyTime = 0.3f;
    float curDestroyTime = 0;
    BuddySkillWaterBubble* skillWaterBubble = nullptr;
    Buddy* owner = nullptr;

protected:
    void Update() override;
};

}  // namespace tqv
