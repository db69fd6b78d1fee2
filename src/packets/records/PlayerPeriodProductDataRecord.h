#pragma once
// One period product the account holds.
#include <cstdint>

#include "packets/DateTime.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerPeriodProductDataRecord {
    // End of the product's period.
    DateTime ExpiredAt;
    std::int64_t Id = 0;
    // Time of the last daily reward claim.
    DateTime LastRewardAt;
    // Period product table row.
    std::int32_t PeriodProductDataId = 0;
    std::int64_t PlayerId = 0;
    // Start of the product's period.
    DateTime StartAt;

    TQV_FIELDS(ExpiredAt, Id, LastRewardAt, PeriodProductDataId, PlayerId, StartAt)
    bool operator==(const PlayerPeriodProductDataRecord&) const = default;
};

}  // namespace tqv
