/*
 * Sends a time as a whole number of seconds; fractions cannot be expressed.
 */
#pragma once
// Developer command; answered by CheatDailyShopFreeDiaTimeResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatDailyShopFreeDiaTime : RequestPacket {
    // Signed 32-bit, so negative values fit too.
    std::int32_t Seconds = 0;

    TQV_FIELDS(Seconds)
    bool operator==(const CheatDailyShopFreeDiaTime&) const = default;
};

}  // namespace tqv::CheatRequestPackets
