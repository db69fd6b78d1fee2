#pragma once
// The flight of a lobbed shot: from beside the character to a point on the ground in a set time,
// along a straight line on the ground and at the height a curve gives over the normalised time.
#include "platform/AnimationCurve.h"
#include "platform/Math.h"

namespace tqv {

class LobFlight {
public:
    // The flight position at elapsed seconds of a flight of flightSeconds; a flight of no length
    // is at its end.
    static platform::Vector3 PositionAt(const platform::Vector3& startPos, const platform::Vector3& targetPos,
                                        const platform::AnimationCurve* curve, float elapsed,
                                        float flightSeconds);
};

}  // namespace tqv
