#pragma once
// Answered by TokenResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct Token : RequestPacket {
    TQV_FIELDS()
    bool operator==(const Token&) const = default;
};

}  // namespace tqv::RequestPackets
