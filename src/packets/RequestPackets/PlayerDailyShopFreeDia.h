/*
 * Claims the daily shop's free diamonds; with no fields, it sends no offer index, unlike
 * PlayerDailyShopBuy.
 */
#pragma once
// Answered by PlayerDailyShopFreeDiaResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerDailyShopFreeDia : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerDailyShopFreeDia&) const = default;
};

}  // namespace tqv::RequestPackets
