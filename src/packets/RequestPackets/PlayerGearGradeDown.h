#pragma once
// Answered by PlayerGearGradeDownResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerGearGradeDown : RequestPacket {
    // The gear record's id.
    std::int64_t GearId = 0;

    TQV_FIELDS(GearId)
    bool operator==(const PlayerGearGradeDown&) const = default;
};

}  // namespace tqv::RequestPackets
