#pragma once
// Has no reply class of its own: the server names the reply class in its frame.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct GachaTen : RequestPacket {
    // Gacha pool table row.
    std::int32_t GachaPoolDataId = 0;

    TQV_FIELDS(GachaPoolDataId)
    bool operator==(const GachaTen&) const = default;
};

}  // namespace tqv::RequestPackets
