#pragma once
// One period point quest the account has opened.
#include <cstdint>
#include <vector>

#include "packets/DateTime.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerPeriodPointQuestDataRecord {
    // Period point quest table row.
    std::int32_t DataId = 0;
    std::int64_t Id = 0;
    // Points collected.
    std::int32_t Point = 0;
    // Point reward rows already claimed.
    std::vector<std::int32_t> PointRewardDataIds;
    // Start of the quest period.
    DateTime StartAt;
    // End of the quest period.
    DateTime EndAt;
    std::int64_t PlayerId = 0;

    TQV_FIELDS(DataId, Id, Point, PointRewardDataIds, StartAt, EndAt, PlayerId)
    bool operator==(const PlayerPeriodPointQuestDataRecord&) const = default;
};

}  // namespace tqv
