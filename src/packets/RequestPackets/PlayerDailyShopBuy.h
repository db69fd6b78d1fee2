#pragma once
// Answered by PlayerDailyShopBuyResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerDailyShopBuy : RequestPacket {
    // Index of the offer in `DailyShopProducts`, from 0 (the slot number minus one).
    std::int32_t Index = 0;

    TQV_FIELDS(Index)
    bool operator==(const PlayerDailyShopBuy&) const = default;
};

}  // namespace tqv::RequestPackets
