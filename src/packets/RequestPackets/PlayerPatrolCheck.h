/*
 * Patrol check request that declares no members, so equality depends only on the RequestPacket
 * base.
 */
#pragma once
// Answered by PlayerPatrolCheckResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerPatrolCheck : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerPatrolCheck&) const = default;
};

}  // namespace tqv::RequestPackets
