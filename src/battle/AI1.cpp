/*
 * Picks a new random move direction at intervals, leaning back towards x = 0 and z = 0.
 */
#include "battle/AI1.h"

#include "battle/SinglePlayer.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace tqv {

void AI1::OnInit(SinglePlayer&) {
    // Due at once, so the first check succeeds.
    _nextUpdateTime = platform::Time::TimeSinceStart();
}

bool AI1::CheckUpdate(SinglePlayer&) {
    const double now = platform::Time::TimeSinceStart();
    if (now < _nextUpdateTime)
        return false;
    const float gap = _updateTimeGapMin == _updateTimeGapMax
                          ? _updateTimeGapMin
                          : platform::Random::Engine().Range(_updateTimeGapMin, _updateTimeGapMax);
    // Counted from now, so a late check is not followed by catch-up updates.
    _nextUpdateTime = now + gap;
    return true;
}

void AI1::OnUpdate(SinglePlayer& player) {
    const platform::Vector3 position = player.Position();
    const float r1 = platform::Random::Engine().Value();
    const float r2 = platform::Random::Engine().Value();
    platform::Vector3 dir{};
    // With x above 0, 30% of draws go down in x, 10% up and the rest leave it unchanged.
    if (r1 <= (position.x > 0 ? 0.3f : 0.1f))
        dir.x -= 1;
    else if (r1 >= (position.x < 0 ? 0.7f : 0.9f))
        dir.x += 1;
    if (r2 <= (position.z < 0 ? 0.45f : 0.2f))
        dir.z += 1;
    else if (r2 >= (position.z > 0 ? 0.55f : 0.8f))
        dir.z -= 1;
    SetMoveDir(dir.Normalized());
}

}  // namespace tqv
