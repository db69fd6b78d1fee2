#pragma once
// A reward the account has claimed.
#include <cstdint>
#include <string>

#include "data/RewardFlagType.h"
#include "packets/FieldList.h"

namespace tqv {

struct PlayerRewardFlagDataRecord {
    // Table row of the claimed reward (meaning by `RewardFlagType`).
    std::int32_t DataId = 0;
    std::int64_t Id = 0;
    // Reward claimed.
    bool IsReward = false;
    std::int64_t PlayerId = 0;
    tqv::RewardFlagType RewardFlagType = tqv::RewardFlagType::None;
    // Extra value as text.
    std::string Value;

    TQV_FIELDS(DataId, Id, IsReward, PlayerId, RewardFlagType, Value)
    bool operator==(const PlayerRewardFlagDataRecord&) const = default;
};

}  // namespace tqv
