#pragma once
// The account's draw counters of one gacha pool.
#include <cstdint>
#include <vector>

#include "packets/DateTime.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerGachaInformationDataRecord {
    // Carried; not read by the client.
    std::int64_t CeilingCount = 0;
    // Draw counters toward the pool's ceilings, in the order of the pool row's ceiling list.
    std::vector<std::int64_t> CeilingCounts;
    // Draws made in the pool.
    std::int64_t Count = 0;
    // Gacha pool table row.
    std::int32_t GachaPoolDataId = 0;
    std::int64_t Id = 0;
    // Time of the last free draw.
    DateTime LastFreeAt;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(CeilingCount, CeilingCounts, Count, GachaPoolDataId, Id, LastFreeAt, PlayerId)
    bool operator==(const PlayerGachaInformationDataRecord&) const = default;
};

}  // namespace tqv
