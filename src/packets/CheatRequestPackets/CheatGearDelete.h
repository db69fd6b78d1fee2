/*
 * Sends the 64-bit id of one gear.
 */
#pragma once
// Developer command; answered by CheatGearDeleteResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatGearDelete : RequestPacket {
    // As wide as RemovePlayerGearId in the reply; narrowing it could cut off large ids.
    std::int64_t CheatGearId = 0;

    TQV_FIELDS(CheatGearId)
    bool operator==(const CheatGearDelete&) const = default;
};

}  // namespace tqv::CheatRequestPackets
