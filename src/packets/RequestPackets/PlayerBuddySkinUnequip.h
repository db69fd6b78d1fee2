/*
 * Takes the buddy skin off without naming a buddy, whereas the matching equip request sends a
 * BuddyId.
 */
#pragma once
// Answered by PlayerBuddySkinUnequipResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerBuddySkinUnequip : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerBuddySkinUnequip&) const = default;
};

}  // namespace tqv::RequestPackets
