#pragma once
// A tornado of the ring: orbits the character's skeleton display object at OrbitDegPerSec times
// the skill's speed without turning itself, until its lifetime is over; it hits every mob it
// touches.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlaySkillTornado;

class SinglePlayTornado : public CooldownProjectile {
public:
    void Init(SinglePlaySkillTornado* launcher, float angle, float duration, float curDuration);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    float OrbitDegPerSec = 180;

protected:
    void OnDestroyed() override;

private:
    float curDestroyTime = 0;
    SinglePlaySkillTornado* skillTornado = nullptr;
    float duration = 0;
    platform::Transform* tfPlayer = nullptr;
    platform::Vector3 relativeDistance{};
};

}  // namespace tqv
