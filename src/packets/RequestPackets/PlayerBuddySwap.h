#pragma once
// Answered by PlayerBuddySwapResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerBuddySwap : RequestPacket {
    // First buddy slot index.
    std::int32_t SwapIdx1 = 0;
    // Second buddy slot index.
    std::int32_t SwapIdx2 = 0;

    TQV_FIELDS(SwapIdx1, SwapIdx2)
    bool operator==(const PlayerBuddySwap&) const = default;
};

}  // namespace tqv::RequestPackets
