#pragma once
// Answered by GameStartResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct GameStart : RequestPacket {
    // The chapter to play (chapter table id).
    std::int32_t Chapter = 0;

    TQV_FIELDS(Chapter)
    bool operator==(const GameStart&) const = default;
};

}  // namespace tqv::RequestPackets
