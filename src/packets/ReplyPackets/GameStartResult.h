#pragma once
// Reply to GameStart.
#include <cstdint>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct GameStartResult : ReplyPacket {
    // Energy after the start cost.
    std::int32_t Energy = 0;
    // The moment from which energy recovery counts.
    DateTime LastEnergyUpdatedAt;

    TQV_FIELDS(Energy, LastEnergyUpdatedAt)
    bool operator==(const GameStartResult&) const = default;
};

}  // namespace tqv::ReplyPackets
