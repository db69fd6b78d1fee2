/*
 * Sends one evolve data id, while the reply has room for a list of records.
 */
#pragma once
// Developer command; answered by CheatEvolveAtDataResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatEvolveAtData : RequestPacket {
    // Remains 0 until the caller assigns it.
    std::int32_t EvolveDataId = 0;

    TQV_FIELDS(EvolveDataId)
    bool operator==(const CheatEvolveAtData&) const = default;
};

}  // namespace tqv::CheatRequestPackets
