#pragma once
// The account's daily shop and its free diamond claims.
#include <cstdint>
#include <optional>
#include <vector>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/records/DailyShopProduct.h"

namespace tqv {

struct PlayerDailyShopDataRecord {
    // The current offers; a purchase names an offer by its index in this array.
    std::optional<std::vector<tqv::DailyShopProduct>> DailyShopProducts;
    // Free diamond claims used.
    std::int32_t FreeDiaCount = 0;
    std::int64_t Id = 0;
    // Time of the last free diamond claim.
    DateTime LastFreeDiaAt;
    std::int64_t PlayerId = 0;
    // When the offers are renewed.
    DateTime UntilAt;

    TQV_FIELDS(DailyShopProducts, FreeDiaCount, Id, LastFreeDiaAt, PlayerId, UntilAt)
    bool operator==(const PlayerDailyShopDataRecord&) const = default;
};

}  // namespace tqv
