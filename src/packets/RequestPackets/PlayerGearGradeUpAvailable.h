/*
 * Asks about available gear grade-ups in general: unlike PlayerGearGradeUp, it names no gear
 * record or materials.
 */
#pragma once
// Answered by PlayerGearGradeUpAvailableResult.
#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerGearGradeUpAvailable : RequestPacket {
    TQV_FIELDS()
    bool operator==(const PlayerGearGradeUpAvailable&) const = default;
};

}  // namespace tqv::RequestPackets
