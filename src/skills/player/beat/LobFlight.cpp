/*
 * Turns elapsed flight time into a point: x and z run linearly from start to target, while y is
 * the start height plus the curve's value, so the target's y plays no part.
 */
#include "skills/player/beat/LobFlight.h"

#include <algorithm>

namespace tqv {

platform::Vector3 LobFlight::PositionAt(const platform::Vector3& startPos, const platform::Vector3& targetPos,
                                        const platform::AnimationCurve* curve, float elapsed,
                                        float flightSeconds) {
    const float u = flightSeconds > 0 ? elapsed / flightSeconds : 1.0f;
    const float t = std::clamp(u, 0.0f, 1.0f);
    // The curve gets the unclamped ratio, so past the flight time it decides the height itself;
    // without a curve the flight stays level.
    const float height = curve ? curve->Evaluate(u) : 0.0f;
    return {startPos.x + (targetPos.x - startPos.x) * t, startPos.y + height,
            startPos.z + (targetPos.z - startPos.z) * t};
}

}  // namespace tqv
