#pragma once
// One account-level product held, with the levels whose reward has been claimed.
#include <cstdint>
#include <vector>

#include "packets/FieldList.h"

namespace tqv {

struct PlayerAccountLevelProductDataRecord {
    // Account-level product table row.
    std::int32_t DataId = 0;
    std::int64_t Id = 0;
    std::int64_t PlayerId = 0;
    // Account levels whose reward of this product has been claimed.
    std::vector<std::int32_t> RewardLevels;

    TQV_FIELDS(DataId, Id, PlayerId, RewardLevels)
    bool operator==(const PlayerAccountLevelProductDataRecord&) const = default;
};

}  // namespace tqv
