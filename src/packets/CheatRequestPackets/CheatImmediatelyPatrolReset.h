#pragma once
// Developer command; answered by CheatImmediatelyPatrolResetResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatImmediatelyPatrolReset : RequestPacket {
    TQV_FIELDS()
    bool operator==(const CheatImmediatelyPatrolReset&) const = default;
};

}  // namespace tqv::CheatRequestPackets
