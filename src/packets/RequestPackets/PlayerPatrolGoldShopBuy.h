#pragma once
// Answered by PlayerPatrolGoldShopBuyResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerPatrolGoldShopBuy : RequestPacket {
    // Game shop table row.
    std::int32_t GameShopDataId = 0;

    TQV_FIELDS(GameShopDataId)
    bool operator==(const PlayerPatrolGoldShopBuy&) const = default;
};

}  // namespace tqv::RequestPackets
