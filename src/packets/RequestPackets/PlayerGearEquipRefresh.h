/*
 * Asks for a refresh of equipped gear; the empty field list means no gear ids are sent.
 */
#pragma once
// Answered by PlayerGearEquipRefreshResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerGearEquipRefresh : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerGearEquipRefresh&) const = default;
};

}  // namespace tqv::RequestPackets
