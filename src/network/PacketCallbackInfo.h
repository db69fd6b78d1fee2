#pragma once
// A callback waiting for its reply. Its 15 seconds (server clock) start when the request leaves
// the queue, not when it is queued, so a request that waited behind others keeps its callback;
// while its request is on the wire it does not expire at all (the sender checks that).
#include <chrono>
#include <optional>

#include "network/PacketCallback.h"
#include "packets/DateTime.h"

namespace tqv {

struct PacketCallbackInfo {
    static constexpr std::chrono::seconds kLifetime{15};

    PacketCallback Callback;
    // The moment after which the callback is dropped; none while the request is still queued.
    std::optional<DateTime> UntilAt;
};

}  // namespace tqv
