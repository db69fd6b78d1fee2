#pragma once
// The burst a water bubble leaves: lives on its own (on no launcher's list, also after the launcher
// was cleared), hits every mob that comes into contact while it lasts, and returns itself to the
// pool after destroyTime.
#include "platform/Math.h"
#include "platform/Object.h"
#include "skills/player/Projectile.h"

namespace tqv {

class SinglePlayer;
class SinglePlaySkillWaterBubble;

class SinglePlayBubbleExplosion : public Projectile {
public:
    static constexpr const char* kBurstKey = "SinglePlayBubbleExplosion";
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    void Init(SinglePlaySkillWaterBubble* launcher, SinglePlayer* character, const platform::Vector3& at);
    void Update() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    float destroyTime = 0;
    float curDestroyTime = 0;
    platform::Handle<SinglePlaySkillWaterBubble> singlePlaySkillWaterBubble;
    SinglePlayer* owner = nullptr;

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
