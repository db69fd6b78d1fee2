#pragma once
// A fire ball of the fire storm: orbits the character's skeleton display object at
// OrbitDegPerSec, following it, with no lifetime; it hits every mob it touches.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlaySkillFireStorm;

class SinglePlayFireStorm : public CooldownProjectile {
public:
    void Init(SinglePlaySkillFireStorm* launcher, float angle, float duration);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    float OrbitDegPerSec = 180;

protected:
    // Back to the pool at once.
    void OnDestroyed() override;

private:
    SinglePlaySkillFireStorm* skillFireStorm = nullptr;
    platform::Transform* tfPlayer = nullptr;
    platform::Vector3 relativeDistance{};
};

}  // namespace tqv
