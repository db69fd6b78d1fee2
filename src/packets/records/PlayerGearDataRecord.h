#pragma once
// One gear the account owns.
#include <cstdint>

#include "packets/FieldList.h"

namespace tqv {

struct PlayerGearDataRecord {
    // Gear table row.
    std::int32_t DataId = 0;
    std::int64_t Id = 0;
    // Gear level.
    std::int32_t Level = 0;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(DataId, Id, Level, PlayerId)
    bool operator==(const PlayerGearDataRecord&) const = default;
};

}  // namespace tqv
