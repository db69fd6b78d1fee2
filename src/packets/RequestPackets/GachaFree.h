#pragma once
// Answered by GachaFreeResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct GachaFree : RequestPacket {
    // Gacha pool table row.
    std::int32_t GachaPoolDataId = 0;

    TQV_FIELDS(GachaPoolDataId)
    bool operator==(const GachaFree&) const = default;
};

}  // namespace tqv::RequestPackets
