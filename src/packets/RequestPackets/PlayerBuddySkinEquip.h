#pragma once
// Answered by PlayerBuddySkinEquipResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerBuddySkinEquip : RequestPacket {
    // The buddy record's id.
    std::int64_t BuddyId = 0;

    TQV_FIELDS(BuddyId)
    bool operator==(const PlayerBuddySkinEquip&) const = default;
};

}  // namespace tqv::RequestPackets
