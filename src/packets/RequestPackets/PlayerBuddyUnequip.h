#pragma once
// Answered by PlayerBuddyUnequipResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerBuddyUnequip : RequestPacket {
    // The buddy record's id.
    std::int64_t BuddyId = 0;

    TQV_FIELDS(BuddyId)
    bool operator==(const PlayerBuddyUnequip&) const = default;
};

}  // namespace tqv::RequestPackets
