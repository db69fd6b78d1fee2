/*
 * Sends an amount and the currency it applies to.
 */
#pragma once
// Developer command; answered by CheatCurrencyAddResult.
#include <cstdint>

#include "data/CurrencyType.h"
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatCurrencyAdd : RequestPacket {
    std::int64_t AddAmount = 0;
    // Starts as None, so the caller has to choose a currency; tqv:: separates the type from the
    // member.
    tqv::CurrencyType CurrencyType = tqv::CurrencyType::None;

    TQV_FIELDS(AddAmount, CurrencyType)
    bool operator==(const CheatCurrencyAdd&) const = default;
};

}  // namespace tqv::CheatRequestPackets
