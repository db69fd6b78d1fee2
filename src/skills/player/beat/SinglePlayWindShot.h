#pragma once
// The wind shot's gust: flies flat and straight towards the point it was aimed at, passes through
// what it hits and is used up at its hitCount-th hit (mobs and gold boxes both count).
#include <string>

#include "platform/Math.h"
#include "skills/player/Projectile.h"

namespace tqv {

class SinglePlaySkillWindShot;

class SinglePlayWindShot : public Projectile {
public:
    static constexpr const char* kHitSound = "Single_Hit_Fire01";

    void Init(SinglePlaySkillWindShot* launcher, const platform::Vector3& targetPos);
    void Proc() override;
    // The hit effect, one hit more, and the end of the shot at the last one.
    void Explosion();
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    float speed = 10;
    float destroyTime = 0;
    int hitCount = 3;
    int curHitCount = 0;
    platform::Vector3 dir{};
    float curDestroyTime = 0;
    std::string hitEffectKey;
    SinglePlaySkillWindShot* skillWindShot = nullptr;

protected:
    void OnDestroyed() override;
};

}  // namespace tqv
