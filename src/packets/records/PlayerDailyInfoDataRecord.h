#pragma once
// Today's counters of the account.
#include <cstdint>

#include "packets/FieldList.h"

namespace tqv {

struct PlayerDailyInfoDataRecord {
    // Free patrol gold shop claims used today.
    std::int32_t PatrolGoldShopFreeCount = 0;
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(PatrolGoldShopFreeCount, Id, PlayerId)
    bool operator==(const PlayerDailyInfoDataRecord&) const = default;
};

}  // namespace tqv
