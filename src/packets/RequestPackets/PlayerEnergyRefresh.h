/*
 * Energy refresh request without a payload: the client reports no energy value or time of its own.
 */
#pragma once
// Answered by PlayerEnergyRefreshResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerEnergyRefresh : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerEnergyRefresh&) const = default;
};

}  // namespace tqv::RequestPackets
