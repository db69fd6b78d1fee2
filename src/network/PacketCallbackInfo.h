#pragma once
// A callback waiting for its reply. Its 15 seconds start when the request leaves the queue, not
// when it is queued, so a request that waited behind others keeps its callback; while its request
// is on the wire it does not expire at all (the sender checks that). The seconds are counted on the
// monotonic real-time clock (Time::RealtimeSinceStartup), never on frames or the device's clock.
#include <optional>

#include "network/PacketCallback.h"

namespace tqv {

struct PacketCallbackInfo {
    static constexpr double kLifetimeSeconds = 15;

    PacketCallback Callback;
    // The real time after which the callback is dropped; none while the request is still queued.
    std::optional<double> UntilAt;
};

}  // namespace tqv
