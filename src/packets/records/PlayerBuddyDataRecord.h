#pragma once
// One buddy the account owns.
#include <cstdint>

#include "packets/FieldList.h"

namespace tqv {

struct PlayerBuddyDataRecord {
    // Break-through steps taken.
    std::int32_t BreakthroughStep = 0;
    // Buddy table row.
    std::int32_t DataId = 0;
    std::int64_t Id = 0;
    // Buddy level.
    std::int32_t Level = 0;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(BreakthroughStep, DataId, Id, Level, PlayerId)
    bool operator==(const PlayerBuddyDataRecord&) const = default;
};

}  // namespace tqv
