#pragma once
// A spiral fire ray: moves at `ang` degrees off the line to its centre, so it spirals in, slowing
// linearly from the level row's speed to a stop over the row's duration.
#include "platform/Math.h"
#include "skills/player/cooldown/FireRayShot.h"

namespace tqv {

class SinglePlaySkillFireRays;

class SinglePlayFireRays : public FireRayShot {
public:
    void Init(SinglePlaySkillFireRays* launcher, const platform::Vector3& start,
              const platform::Vector3& end);

    platform::Vector3 EndPos() const { return endPos; }

    float ang = 70;

protected:
    void Move(float dt, float speed, float lifetime) override;

private:
    platform::Vector3 endPos{};
};

}  // namespace tqv
