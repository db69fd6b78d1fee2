/*
 * Sends a 32-bit data id with a 64-bit value.
 */
#pragma once
// Developer command; answered by CheatPeriodPointQuestModuleResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatPeriodPointQuestModule : RequestPacket {
    std::int32_t DataId = 0;
    // Wider than the Point of CheatPeriodPointQuestPoint; code shared by both must not narrow it.
    std::int64_t Value = 0;

    TQV_FIELDS(DataId, Value)
    bool operator==(const CheatPeriodPointQuestModule&) const = default;
};

}  // namespace tqv::CheatRequestPackets
