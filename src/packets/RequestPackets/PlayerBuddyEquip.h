#pragma once
// Answered by PlayerBuddyEquipResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerBuddyEquip : RequestPacket {
    // The buddy record's id.
    std::int64_t BuddyId = 0;
    // Buddy slot index, from 0.
    std::int32_t SlotIdx = 0;

    TQV_FIELDS(BuddyId, SlotIdx)
    bool operator==(const PlayerBuddyEquip&) const = default;
};

}  // namespace tqv::RequestPackets
