#pragma once
// A twin star: steps at right angles (by `angle`) to its radius from where the character stood,
// so it circles that point on a slowly widening spiral for Duration seconds.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class SinglePlaySkillTwinStar;

class SinglePlayTwinStar : public CooldownProjectile {
public:
    void Init(SinglePlaySkillTwinStar* launcher, const platform::Vector3& start);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    platform::Vector3 CenterPos() const { return centerPos; }

    float angle = 90;

protected:
    void OnDestroyed() override;

private:
    SinglePlaySkillTwinStar* singlePlaySkillTwinStar = nullptr;
    float curDestroyTime = 0;
    float duration = 0;
    platform::Vector3 centerPos{};
};

}  // namespace tqv
