#pragma once
// Progress of one module of a period point quest.
#include <cstdint>

#include "packets/FieldList.h"

namespace tqv {

struct PlayerPeriodPointQuestModuleDataRecord {
    // Period point quest module table row.
    std::int32_t DataId = 0;
    std::int64_t Id = 0;
    // Reward claimed.
    bool IsReward = false;
    std::int64_t PlayerId = 0;
    // Id of the `PlayerPeriodPointQuestDataRecord` it belongs to.
    std::int64_t PlayerPeriodQuestId = 0;
    // Progress toward the goal.
    std::int64_t Value = 0;

    TQV_FIELDS(DataId, Id, IsReward, PlayerId, PlayerPeriodQuestId, Value)
    bool operator==(const PlayerPeriodPointQuestModuleDataRecord&) const = default;
};

}  // namespace tqv
