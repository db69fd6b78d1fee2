#pragma once
// Answered by PlayerBuddyLevelUpAvailableResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerBuddyLevelUpAvailable : RequestPacket {
    // The buddy record's id.
    std::int64_t BuddyId = 0;

    TQV_FIELDS(BuddyId)
    bool operator==(const PlayerBuddyLevelUpAvailable&) const = default;
};

}  // namespace tqv::RequestPackets
