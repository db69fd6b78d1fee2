#pragma once
// Answered by PlayerGearEquipResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerGearEquip : RequestPacket {
    // The gear record's id.
    std::int64_t GearId = 0;

    TQV_FIELDS(GearId)
    bool operator==(const PlayerGearEquip&) const = default;
};

}  // namespace tqv::RequestPackets
