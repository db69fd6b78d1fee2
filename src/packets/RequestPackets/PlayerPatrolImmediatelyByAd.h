/*
 * Advert variant of PlayerPatrolImmediately, equally empty: only the packet type tells them apart,
 * and no advert proof is included.
 */
#pragma once
// Answered by PlayerPatrolImmediatelyByAdResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerPatrolImmediatelyByAd : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerPatrolImmediatelyByAd&) const = default;
};

}  // namespace tqv::RequestPackets
