/*
 * Sends a day count and the period product it applies to.
 */
#pragma once
// Developer command; answered by CheatPeriodProductExpiredDayResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatPeriodProductExpiredDay : RequestPacket {
    // Visited before the id, unlike Days in CheatPeriodPointQuestDayAdd, which follows its id.
    std::int32_t AddDay = 0;
    std::int32_t PeriodProductDataId = 0;

    TQV_FIELDS(AddDay, PeriodProductDataId)
    bool operator==(const CheatPeriodProductExpiredDay&) const = default;
};

}  // namespace tqv::CheatRequestPackets
