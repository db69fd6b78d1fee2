#pragma once
// Answered by PlayerGearLevelUpResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerGearLevelUp : RequestPacket {
    // The gear record's id.
    std::int64_t GearId = 0;

    TQV_FIELDS(GearId)
    bool operator==(const PlayerGearLevelUp&) const = default;
};

}  // namespace tqv::RequestPackets
