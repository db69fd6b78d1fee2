#pragma once
// Reply to PlayerEnergyRefresh.
#include <cstdint>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct PlayerEnergyRefreshResult : ReplyPacket {
    // Current energy.
    std::int32_t Energy = 0;
    // The moment from which energy recovery counts.
    DateTime LastEnergyUpdatedAt;

    TQV_FIELDS(Energy, LastEnergyUpdatedAt)
    bool operator==(const PlayerEnergyRefreshResult&) const = default;
};

}  // namespace tqv::ReplyPackets
