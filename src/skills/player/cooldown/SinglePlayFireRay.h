#pragma once
// A zigzag fire ray: runs leg after leg along the diagonals of Range x Range squares, turning at
// the end of each leg, for the level row's duration, hitting every mob it passes through.
#include "platform/Math.h"
#include "skills/player/cooldown/FireRayShot.h"

namespace tqv {

class SinglePlaySkillFireRay;

class SinglePlayFireRay : public FireRayShot {
public:
    void Init(SinglePlaySkillFireRay* launcher, const platform::Vector3& start, const platform::Vector3& dir,
              const platform::Vector3& dir2, int step);

    platform::Vector3 Destination() const { return destination; }

protected:
    void Move(float dt, float speed, float lifetime) override;

private:
    platform::Vector3 dir{};
    platform::Vector3 dir2{};
    int step = 0;
    platform::Vector3 destination{};
};

}  // namespace tqv
