/*
 * Sends a 32-bit gear grade data id, not the 64-bit kind of id that CheatGearDelete takes.
 */
#pragma once
// Developer command; answered by CheatGearAddResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::CheatRequestPackets {

struct CheatGearAdd : RequestPacket {
    std::int32_t GearGradeDataId = 0;

    TQV_FIELDS(GearGradeDataId)
    bool operator==(const CheatGearAdd&) const = default;
};

}  // namespace tqv::CheatRequestPackets
