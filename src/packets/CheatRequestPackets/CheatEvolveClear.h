#pragma once
// Developer command; answered by CheatEvolveClearResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatEvolveClear : RequestPacket {
    TQV_FIELDS()
    bool operator==(const CheatEvolveClear&) const = default;
};

}  // namespace tqv::CheatRequestPackets
