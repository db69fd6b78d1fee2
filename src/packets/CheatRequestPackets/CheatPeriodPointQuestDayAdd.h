/*
 * Sends a quest data id and a count of days, with the id visited first.
 */
#pragma once
// Developer command; answered by CheatPeriodPointQuestDayAddResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatPeriodPointQuestDayAdd : RequestPacket {
    std::int32_t PeriodPointQuestDataId = 0;
    // Signed, so it can hold a negative count.
    std::int32_t Days = 0;

    TQV_FIELDS(PeriodPointQuestDataId, Days)
    bool operator==(const CheatPeriodPointQuestDayAdd&) const = default;
};

}  // namespace tqv::CheatRequestPackets
