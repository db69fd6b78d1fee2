#pragma once
// The water bubble: lobbed along its height curve from beside the buddy to the ground spot it was
// aimed at, bursting into a splash there after its flight time, or at once on a mob or a map cube.
// The bubble itself deals no damage.
#include "platform/AnimationCurve.h"
#include "platform/Math.h"
#include "skills/buddy/BuddyProjectile.h"

namespace tqv {

class BuddySkillWaterBubble;

class BuddyWaterBubble : public BuddyProjectile {
public:
    static constexpr const char* kSplashKey = "BuddyBubbleExplosion";

    void Init(BuddySkillWaterBubble* skill, const platform::Vector3& targetPos,
              const platform::AnimationCurve& curve);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    // A splash where the bubble is, then the end of the bubble.
    void Explosion();

    float destroyTime = 0;
    float curDestroyTime = 0;
    BuddySkillWaterBubble* skillWaterBubble = nullptr;
    platform::Vector3 startPos{};
    platform::Vector3 targetPos{};
    float offsetY = 0.125f;
    const platform::AnimationCurve* animationCurve = nullptr;
};

}  // namespace tqv
