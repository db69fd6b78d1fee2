#pragma once
// Answered by PlayerWeeklyQuestPointRewardResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerWeeklyQuestPointReward : RequestPacket {
    // Weekly quest point reward table row.
    std::int32_t WeeklyQuestRewardDataId = 0;

    TQV_FIELDS(WeeklyQuestRewardDataId)
    bool operator==(const PlayerWeeklyQuestPointReward&) const = default;
};

}  // namespace tqv::RequestPackets
