#pragma once
// Developer command; answered by CheatMailResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatMail : RequestPacket {
    TQV_FIELDS()
    bool operator==(const CheatMail&) const = default;
};

}  // namespace tqv::CheatRequestPackets
