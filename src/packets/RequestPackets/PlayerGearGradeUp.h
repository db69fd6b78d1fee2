#pragma once
// Answered by PlayerGearGradeUpResult.
#include <cstdint>
#include <vector>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerGearGradeUp : RequestPacket {
    // Joker currency units used in place of material gear.
    std::int32_t MaterialJokerCurrencyCount = 0;
    // Gear records consumed as material.
    std::vector<std::int64_t> MaterialGearIds;
    // The gear record to grade up.
    std::int64_t GearId = 0;

    TQV_FIELDS(MaterialJokerCurrencyCount, MaterialGearIds, GearId)
    bool operator==(const PlayerGearGradeUp&) const = default;
};

}  // namespace tqv::RequestPackets
