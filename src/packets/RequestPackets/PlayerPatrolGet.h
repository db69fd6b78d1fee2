/*
 * Patrol collection request with an empty payload: no elapsed time or reward amount is sent.
 */
#pragma once
// Answered by PlayerPatrolGetResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerPatrolGet : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerPatrolGet&) const = default;
};

}  // namespace tqv::RequestPackets
