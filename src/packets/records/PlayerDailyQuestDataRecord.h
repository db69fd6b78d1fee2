#pragma once
// Progress of one daily quest.
#include <cstdint>

#include "packets/DateTime.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerDailyQuestDataRecord {
    // Daily quest table row.
    std::int32_t DataId = 0;
    std::int64_t Id = 0;
    // Reward claimed.
    bool IsReward = false;
    std::int64_t PlayerId = 0;
    // End of the quest's validity.
    DateTime UntilAt;
    // Progress toward the goal.
    std::int64_t Value = 0;

    TQV_FIELDS(DataId, Id, IsReward, PlayerId, UntilAt, Value)
    bool operator==(const PlayerDailyQuestDataRecord&) const = default;
};

}  // namespace tqv
