#pragma once
// Answered by GameRevivalByStoneResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct GameRevivalByStone : RequestPacket {
    // Revival stones to spend; the client always sends 1.
    std::int32_t Count = 0;

    TQV_FIELDS(Count)
    bool operator==(const GameRevivalByStone&) const = default;
};

}  // namespace tqv::RequestPackets
