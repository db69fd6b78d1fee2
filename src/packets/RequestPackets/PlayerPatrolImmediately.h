/*
 * Immediate patrol request without fields; the advert variant is a separate type, not a flag in
 * here.
 */
#pragma once
// Answered by PlayerPatrolImmediatelyResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerPatrolImmediately : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerPatrolImmediately&) const = default;
};

}  // namespace tqv::RequestPackets
