#pragma once
// Answered by PlayerEvolveResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerEvolve : RequestPacket {
    // Evolve table row to take.
    std::int32_t EvolveDataId = 0;

    TQV_FIELDS(EvolveDataId)
    bool operator==(const PlayerEvolve&) const = default;
};

}  // namespace tqv::RequestPackets
