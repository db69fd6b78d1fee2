#pragma once
// Answered by PeriodPointQuestModuleRewardResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PeriodPointQuestModuleReward : RequestPacket {
    // The period point quest MODULE table row whose reward is claimed.
    std::int32_t PeriodQuestPointRewardDataId = 0;

    TQV_FIELDS(PeriodQuestPointRewardDataId)
    bool operator==(const PeriodPointQuestModuleReward&) const = default;
};

}  // namespace tqv::RequestPackets
