/*
 * Mail refresh request with no fields, so it passes no mail ids, unlike PlayerMailRead.
 */
#pragma once
// Answered by PlayerMailRefreshResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerMailRefresh : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerMailRefresh&) const = default;
};

}  // namespace tqv::RequestPackets
