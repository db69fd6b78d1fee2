#pragma once
// Developer command; has no reply class of its own.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatAccountSetExp : RequestPacket {
    std::int64_t Exp = 0;

    TQV_FIELDS(Exp)
    bool operator==(const CheatAccountSetExp&) const = default;
};

}  // namespace tqv::CheatRequestPackets
