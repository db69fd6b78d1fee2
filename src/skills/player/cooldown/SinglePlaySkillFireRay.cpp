/*
 * Launches rays by index, at once or pair by pair from a routine, with the parity of the index
 * choosing the side a ray starts from.
 */
#include "skills/player/cooldown/SinglePlaySkillFireRay.h"

#include "battle/SinglePlayer.h"
#include "platform/Transform.h"
#include "skills/player/cooldown/SinglePlayFireRay.h"

namespace tqv {

void SinglePlaySkillFireRay::MakeSkill() {
    if (delay != 0)
        StartRoutine(makeRayWithDelay());
    else
        makeRay();
}

void SinglePlaySkillFireRay::makeRay() {
    curCooltime = 0;
    for (int i = 0; static_cast<float>(i) < Count(); ++i)
        MakeOne(i);
}

platform::Routine SinglePlaySkillFireRay::makeRayWithDelay() {
    curCooltime = 0;
    // The second ray of a pair is checked against Count by itself, so a Count of 3 makes rays 0
    // and 1, waits, then makes ray 2 alone.
    for (int i = 0; static_cast<float>(i) < Count(); i += 2) {
        MakeOne(i);
        if (static_cast<float>(i + 1) < Count())
            MakeOne(i + 1);
        co_await platform::WaitForSeconds{delay};
    }
}

void SinglePlaySkillFireRay::MakeOne(int i) {
    if (!owner)
        return;
    auto* ray = TakeProjectile<SinglePlayFireRay>();
    if (!ray)
        return;
    const platform::Vector3 c = owner->transform().Position();
    const float r = Range();
    // For Range 4 around the origin, an even ray starts at (-2, 0, -4) and gets the vectors (4, 0,
    // 4) and (-4, 0, 4).
    const int step = i % 2;
    if (step == 0)
        ray->Init(this, {c.x - r / 2, c.y, c.z - r}, {r, 0, r}, {-r, 0, r}, step);
    else
        ray->Init(this, {c.x + r / 2, c.y, c.z + r}, {r, 0, -r}, {-r, 0, -r}, step);
    AddLive(ray);
}

}  // namespace tqv
