#pragma once
// Answered by PlayerGearUnequipResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerGearUnequip : RequestPacket {
    // The gear record's id.
    std::int64_t GearId = 0;

    TQV_FIELDS(GearId)
    bool operator==(const PlayerGearUnequip&) const = default;
};

}  // namespace tqv::RequestPackets
