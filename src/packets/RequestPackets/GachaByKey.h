#pragma once
// Answered by GachaByKeyResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct GachaByKey : RequestPacket {
    // Gacha pool table row.
    std::int32_t GachaPoolDataId = 0;

    TQV_FIELDS(GachaPoolDataId)
    bool operator==(const GachaByKey&) const = default;
};

}  // namespace tqv::RequestPackets
