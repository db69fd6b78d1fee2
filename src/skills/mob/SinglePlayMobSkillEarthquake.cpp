/*
 * Spawns quakes one by one from a routine, each aimed through the character's position at that
 * moment.
 */
#include "skills/mob/SinglePlayMobSkillEarthquake.h"

#include "battle/SinglePlayer.h"
#include "platform/Transform.h"

namespace tqv {

void SinglePlayMobSkillEarthquake::Active() {
    StartWave(MakeEarthquake());
}

platform::Routine SinglePlayMobSkillEarthquake::MakeEarthquake() {
    const float radius = distance * size;
    // No quakes, no spread.
    const float spread = count > 0 ? 360.0f / static_cast<float>(count) : 0;
    for (int i = 0; i < count; ++i) {
        // Fetched anew for each quake, since the character may change or go during the delay. A
        // missing one costs its turn, not the wave.
        SinglePlayer* player = AnyTarget();
        if (!player) {
            co_await platform::WaitForSeconds{delay};
            continue;
        }
        SinglePlayMobEarthquake* quake = Make();
        if (!quake)
            co_return;
        const platform::Vector3 u =
            platform::Quaternion::AngleAxis(spread * static_cast<float>(i), player->transform().Up()) *
            (transform().Forward() * radius);
        const platform::Vector3 c = player->transform().Position();
        // With four quakes, radius 10 and forward along +z, the first starts 10 beyond the
        // character in z and heads toward -z.
        quake->Init(this, {c.x + u.x, 0.5f, c.z + u.z}, {-u.x, 0.5f, -u.z});
        co_await platform::WaitForSeconds{delay};
    }
}

}  // namespace tqv
