#pragma once
// Has no reply class of its own: the server names the reply class in its frame.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerGearLevelUpPossible : RequestPacket {
    // The gear record's id.
    std::int64_t GearId = 0;

    TQV_FIELDS(GearId)
    bool operator==(const PlayerGearLevelUpPossible&) const = default;
};

}  // namespace tqv::RequestPackets
