/*
 * Places rays evenly on a circle around the character, at once or through a routine, and gives
 * each its start on the circle and the centre it belongs to. Both ways reset the cooldown once,
 * before the first ray.
 */
#include "skills/player/cooldown/SinglePlaySkillFireRays.h"

#include "battle/SinglePlayer.h"
#include "framework/Log.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayFireRays.h"

namespace tqv {
namespace {

constexpr float kCentreHeight = 0.5f;

}  // namespace

void SinglePlaySkillFireRays::MakeSkill() {
    if (delay != 0)
        StartRoutine(makeRaysWithDelay());
    else
        makeRays();
}

void SinglePlaySkillFireRays::makeRays() {
    curCooltime = 0;
    const float n = Count();
    // The division sits inside the loop, so a Count of zero never reaches it.
    for (int k = 0; static_cast<float>(k) < Count(); ++k)
        MakeOne(360 / n * static_cast<float>(k));
}

platform::Routine SinglePlaySkillFireRays::makeRaysWithDelay() {
    curCooltime = 0;
    const float n = Count();
    // Here the step is worked out ahead of the loop, so a Count without rays is turned away first.
    if (n <= 0) {
        Log::Error("SinglePlaySkillFireRays: no rays", skillId, n);
        co_return;
    }
    const float step = 360 / n;
    for (int k = 0; static_cast<float>(k) < Count(); ++k) {
        // A Count of 4 gives 0, 90, 180 and 270 degrees.
        MakeOne(step * static_cast<float>(k));
        co_await platform::WaitForSeconds{delay};
    }
}

void SinglePlaySkillFireRays::MakeOne(float degrees) {
    if (!owner)
        return;
    auto* ray = TakeProjectile<SinglePlayFireRays>();
    if (!ray)
        return;
    const platform::Vector3 d =
        platform::Quaternion::AngleAxis(degrees, platform::Vector3::Up()) * platform::Vector3::Forward();
    // Read anew for each ray, so a delayed ring follows a character that walks.
    const platform::Vector3 c = owner->transform().Position();
    ray->Init(this, c + d * Range(), {c.x, kCentreHeight, c.z});
    AddLive(ray);
}

}  // namespace tqv
