#pragma once
// The water bubble's lob: flies to its landing point in the launcher's Duration and bursts there,
// or earlier on the first mob or gold box it touches. The bubble itself deals no damage; its burst
// does.
#include "platform/AnimationCurve.h"
#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class SinglePlaySkillWaterBubble;

class SinglePlayWaterBubble : public Projectile {
public:
    static constexpr const char* kBurstKey = "SinglePlayBubbleExplosion";

    void Init(SinglePlaySkillWaterBubble* launcher, const platform::Vector3& target,
              const platform::AnimationCurve& curve);
    void Proc() override;
    // The burst at the bubble's point, then the end of the bubble.
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    float destroyTime = 0;
    float curDestroyTime = 0;
    SinglePlaySkillWaterBubble* skillWaterBubble = nullptr;
    platform::Vector3 startPos{};
    platform::Vector3 targetPos{};
    float offsetY = 0.125f;
    const platform::AnimationCurve* animationCurve = nullptr;

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
