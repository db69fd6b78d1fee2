#pragma once
// A spiral fire ray: moves at `ang` degrees off the line to its centre, so it spirals in, slowing
// linearly from the level row's speed to a stop over the row's duration.
#include "platform/Math.h"
#include "skills/player/cooldown/CooldownProjectile.h"

namespace tqv {

class SinglePlaySkillFireRays;

class SinglePlayFireRays : public CooldownProjectile {
public:
    void Init(SinglePlaySkillFireRays* launcher, const platform::Vector3& start,
              const platform::Vector3& end);
    void Proc() override;
    void OnCollideBegin(platform::Collider& other) override;
    void OnCollideEnd(platform::Collider&) override {}

    platform::Vector3 EndPos() const { return endPos; }

    float ang = 70;

protected:
    void OnDestroyed() override;

private:
    SinglePlaySkillFireRays* skillFireRays = nullptr;
    float curDestroyTime = 0;
    platform::Vector3 endPos{};
};

}  // namespace tqv
