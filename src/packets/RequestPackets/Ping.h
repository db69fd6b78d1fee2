#pragma once
// Answered by PingResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct Ping : RequestPacket {
    TQV_FIELDS()
    bool operator==(const Ping&) const = default;
};

}  // namespace tqv::RequestPackets
