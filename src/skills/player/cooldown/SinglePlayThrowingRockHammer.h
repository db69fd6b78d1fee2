#pragma once
// The splitting hammer: a bouncing hammer that, while it has splits left, leaves two copies at
// ±copyAngle to its new direction at each bounce; the copies go on with its elapsed life.
#include "skills/player/cooldown/ThrowingHammer.h"

namespace tqv {

class SinglePlaySkillThrowingRockHammer;

class SinglePlayThrowingRockHammer : public ThrowingHammer {
public:
    void Init(SinglePlaySkillThrowingRockHammer* launcher, const platform::Vector3& position,
              const platform::Vector3& direction, int copyCount, float destroytime);

    SinglePlaySkillThrowingRockHammer* skillThrowingRockHammer = nullptr;
    int copyCount = 0;

protected:
    void OnEdgeBounce() override { Split(); }
    void OnMobHit(platform::Collider& other) override;

private:
    void Split();
};

}  // namespace tqv
