/*
 * Sends the id of one period product, and the reply can hold its record.
 */
#pragma once
// Developer command; answered by CheatPeriodProductResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatPeriodProduct : RequestPacket {
    // A default-constructed request carries 0.
    std::int32_t PeriodProductDataId = 0;

    TQV_FIELDS(PeriodProductDataId)
    bool operator==(const CheatPeriodProduct&) const = default;
};

}  // namespace tqv::CheatRequestPackets
