#pragma once
// Progress of one achievement.
#include <cstdint>

#include "packets/FieldList.h"

namespace tqv {

struct PlayerAchievementDataRecord {
    // Achievement table row.
    std::int32_t DataId = 0;
    std::int64_t Id = 0;
    // Reward claimed.
    bool IsReward = false;
    std::int64_t PlayerId = 0;
    // Progress toward the goal.
    std::int64_t Value = 0;

    TQV_FIELDS(DataId, Id, IsReward, PlayerId, Value)
    bool operator==(const PlayerAchievementDataRecord&) const = default;
};

}  // namespace tqv
