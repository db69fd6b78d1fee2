#pragma once
// Developer command; answered by CheatCurrencyAllZeroResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatCurrencyAllZero : RequestPacket {
    TQV_FIELDS()
    bool operator==(const CheatCurrencyAllZero&) const = default;
};

}  // namespace tqv::CheatRequestPackets
