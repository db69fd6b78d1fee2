#pragma once
// Answered by PlayerGearLevelDownResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerGearLevelDown : RequestPacket {
    // The gear record's id.
    std::int64_t GearId = 0;

    TQV_FIELDS(GearId)
    bool operator==(const PlayerGearLevelDown&) const = default;
};

}  // namespace tqv::RequestPackets
