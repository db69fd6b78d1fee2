/*
 * Sends a time split into hours and minutes.
 */
#pragma once
// Developer command; answered by CheatPatrolTimeResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatPatrolTime : RequestPacket {
    std::int32_t Hours = 0;
    // Not normalised: 0 hours 90 minutes and 1 hour 30 minutes compare as unequal.
    std::int32_t Minutes = 0;

    TQV_FIELDS(Hours, Minutes)
    bool operator==(const CheatPatrolTime&) const = default;
};

}  // namespace tqv::CheatRequestPackets
