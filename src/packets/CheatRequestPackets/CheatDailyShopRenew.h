#pragma once
// Developer command; answered by CheatDailyShopRenewResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatDailyShopRenew : RequestPacket {
    bool OnlyState = false;

    TQV_FIELDS(OnlyState)
    bool operator==(const CheatDailyShopRenew&) const = default;
};

}  // namespace tqv::CheatRequestPackets
