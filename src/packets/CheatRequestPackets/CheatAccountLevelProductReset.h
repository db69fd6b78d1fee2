#pragma once
// Developer command; answered by CheatAccountLevelProductResetResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatAccountLevelProductReset : RequestPacket {
    TQV_FIELDS()
    bool operator==(const CheatAccountLevelProductReset&) const = default;
};

}  // namespace tqv::CheatRequestPackets
