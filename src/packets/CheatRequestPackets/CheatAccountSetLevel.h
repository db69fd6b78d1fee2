/*
 * Sends a level only; experience comes back beside the level in the reply.
 */
#pragma once
// Developer command; answered by CheatAccountSetLevelResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatAccountSetLevel : RequestPacket {
    // The default is 0, not 1.
    std::int32_t Level = 0;

    TQV_FIELDS(Level)
    bool operator==(const CheatAccountSetLevel&) const = default;
};

}  // namespace tqv::CheatRequestPackets
