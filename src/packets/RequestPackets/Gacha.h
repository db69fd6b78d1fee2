#pragma once
// Answered by GachaResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct Gacha : RequestPacket {
    // Gacha pool table row.
    std::int32_t GachaPoolDataId = 0;

    TQV_FIELDS(GachaPoolDataId)
    bool operator==(const Gacha&) const = default;
};

}  // namespace tqv::RequestPackets
