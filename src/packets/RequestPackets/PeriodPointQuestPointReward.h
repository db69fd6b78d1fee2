#pragma once
// Answered by PeriodPointQuestPointRewardResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PeriodPointQuestPointReward : RequestPacket {
    // Period point quest point reward table row.
    std::int32_t PeriodPointQuestPointRewardDataId = 0;

    TQV_FIELDS(PeriodPointQuestPointRewardDataId)
    bool operator==(const PeriodPointQuestPointReward&) const = default;
};

}  // namespace tqv::RequestPackets
