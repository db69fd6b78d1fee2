#pragma once
// Answered by PlayerDailyQuestPointRewardResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerDailyQuestPointReward : RequestPacket {
    // Daily quest point reward table row.
    std::int32_t DailyQuestRewardDataId = 0;

    TQV_FIELDS(DailyQuestRewardDataId)
    bool operator==(const PlayerDailyQuestPointReward&) const = default;
};

}  // namespace tqv::RequestPackets
