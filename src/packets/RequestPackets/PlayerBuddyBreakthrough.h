#pragma once
// Answered by PlayerBuddyBreakthroughResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerBuddyBreakthrough : RequestPacket {
    // The buddy record's id.
    std::int64_t BuddyId = 0;

    TQV_FIELDS(BuddyId)
    bool operator==(const PlayerBuddyBreakthrough&) const = default;
};

}  // namespace tqv::RequestPackets
