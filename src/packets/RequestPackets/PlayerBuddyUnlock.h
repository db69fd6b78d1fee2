#pragma once
// Answered by PlayerBuddyUnlockResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerBuddyUnlock : RequestPacket {
    // Buddy table row to unlock.
    std::int32_t BuddyDataId = 0;

    TQV_FIELDS(BuddyDataId)
    bool operator==(const PlayerBuddyUnlock&) const = default;
};

}  // namespace tqv::RequestPackets
