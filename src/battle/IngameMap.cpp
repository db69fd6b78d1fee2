/*
 * Answers two questions about one ground rectangle, reading the area's transform on each call, so
 * moving or scaling it takes effect at once.
 */
#include "battle/IngameMap.h"

#include "platform/Random.h"
#include "platform/Transform.h"

namespace tqv {

bool IngameMap::InSpawnRange(const platform::Vector3& pos) const {
    if (!mobSpawnRange)
        return false;
    const platform::Vector3 c = mobSpawnRange->Position();
    const platform::Vector3 s = mobSpawnRange->LocalScale();
    // With centre x 10 and scale x 4, x must lie between 8 and 12, and exactly 8 fails. The area's
    // rotation is ignored.
    return c.x - s.x / 2 < pos.x && pos.x < c.x + s.x / 2 && c.z - s.z / 2 < pos.z && pos.z < c.z + s.z / 2;
}

platform::Vector3 IngameMap::GetRandomPosInRange() const {
    if (!mobSpawnRange)
        return {0, 0.5f, 0};
    const platform::Vector3 c = mobSpawnRange->Position();
    const platform::Vector3 s = mobSpawnRange->LocalScale();
    platform::Random& random = platform::Random::Engine();
    const float x = random.Range(c.x - s.x / 2, c.x + s.x / 2);
    const float z = random.Range(c.z - s.z / 2, c.z + s.z / 2);
    return {x, 0.5f, z};
}

}  // namespace tqv
