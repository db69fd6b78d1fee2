#pragma once
// The water bubble's lob: flies to its landing point in the launcher's Duration and bursts there,
// or earlier on the first mob or gold box it touches. The bubble itself deals no damage; its burst
// does.
#include "skills/player/beat/LobShot.h"

namespace tqv {

class SinglePlaySkillWaterBubble;

class SinglePlayWaterBubble : public LobShot {
public:
    static constexpr const char* kBurstKey = "SinglePlayBubbleExplosion";

    SinglePlayWaterBubble() : LobShot("SinglePlayWaterBubble: no flight time, bursts at once") {}

    void Init(SinglePlaySkillWaterBubble* launcher, const platform::Vector3& target,
              const platform::AnimationCurve& curve);
    // The burst at the bubble's point, then the end of the bubble.
    void Explosion() override;
    void OnCollideBegin(platform::Collider& other) override;

    SinglePlaySkillWaterBubble* skillWaterBubble = nullptr;
};

}  // namespace tqv
