#pragma once
// One offer of the daily shop.
#include <cstdint>

#include "packets/FieldList.h"

namespace tqv {

struct DailyShopProduct {
    // Daily shop table row.
    std::int32_t DailyShopDataId = 0;
    // Already bought.
    bool IsBuy = false;

    TQV_FIELDS(DailyShopDataId, IsBuy)
    bool operator==(const DailyShopProduct&) const = default;
};

}  // namespace tqv
