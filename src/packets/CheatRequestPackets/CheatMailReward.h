#pragma once
// Developer command; answered by CheatMailRewardResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatMailReward : RequestPacket {
    TQV_FIELDS()
    bool operator==(const CheatMailReward&) const = default;
};

}  // namespace tqv::CheatRequestPackets
