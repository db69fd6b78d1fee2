/*
 * Sends a data id and a point value, both 32-bit.
 */
#pragma once
// Developer command; answered by CheatPeriodPointQuestPointResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatPeriodPointQuestPoint : RequestPacket {
    std::int32_t DataId = 0;
    // Nothing here limits it, so 0 and negative values can be sent.
    std::int32_t Point = 0;

    TQV_FIELDS(DataId, Point)
    bool operator==(const CheatPeriodPointQuestPoint&) const = default;
};

}  // namespace tqv::CheatRequestPackets
