#include "skills/player/cooldown/SinglePlayFireRays.h"

#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlaySkillFireRays.h"

namespace tqv {

void SinglePlayFireRays::Init(SinglePlaySkillFireRays* launcher, const platform::Vector3& start,
                              const platform::Vector3& end) {
    endPos = end;
    Launch(launcher, start);
}

void SinglePlayFireRays::Move(float dt, float speed, float lifetime) {
    const platform::Vector3 toCentre = (endPos - transform().Position()).Normalized();
    const platform::Vector3 v = platform::Quaternion::AngleAxis(ang, transform().Up()) * toCentre;
    // Full speed at the start, slowing linearly to a stop at the end of the life.
    const float slowing = lifetime > 0 ? (lifetime - curDestroyTime) / lifetime : 0;
    transform().Translate(v * (dt * speed * slowing));
}

}  // namespace tqv
