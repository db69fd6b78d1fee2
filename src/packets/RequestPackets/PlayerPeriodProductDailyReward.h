#pragma once
// Answered by PlayerPeriodProductDailyRewardResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerPeriodProductDailyReward : RequestPacket {
    // Period product table row.
    std::int32_t PeriodProductDataId = 0;

    TQV_FIELDS(PeriodProductDataId)
    bool operator==(const PlayerPeriodProductDailyReward&) const = default;
};

}  // namespace tqv::RequestPackets
