#pragma once
// A dark star: flies flat for its duration and bounces off the screen edges, hitting every mob it
// passes through, with the knockback pushing away from the star.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace platform {
class Camera;
}  // namespace platform

namespace tqv {

class SinglePlaySkillDarkStar;

class SinglePlayDarkStar : public CooldownProjectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire_01";

    void Init(SinglePlaySkillDarkStar* launcher, const platform::Vector3& direction);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    platform::Vector3 Direction() const { return dir; }

    float boundOffset = 0.05f;

protected:
    void OnDestroyed() override;

private:
    platform::Vector3 dir{};
    float speed = 0;
    platform::Vector2 dir2{};
    platform::Vector2 colNormal{};
    SinglePlaySkillDarkStar* singlePlaySkillDarkStar = nullptr;
    platform::Camera* mainCam = nullptr;
    float curDestroyTime = 0;
    float duration = 0;
};

}  // namespace tqv
