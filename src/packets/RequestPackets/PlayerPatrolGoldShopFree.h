/*
 * Free counterpart of PlayerPatrolGoldShopBuy; it has no GameShopDataId, so no shop row is chosen
 * here.
 */
#pragma once
// Answered by PlayerPatrolGoldShopFreeResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerPatrolGoldShopFree : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerPatrolGoldShopFree&) const = default;
};

}  // namespace tqv::RequestPackets
