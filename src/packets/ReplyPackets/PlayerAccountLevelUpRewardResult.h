#pragma once
// Reply to PlayerAccountLevelUpReward.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerAccountLevelUpRewardResult : ReplyPacket {
    // Rewards granted for the levels reached.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(RewardDataRecords)
    bool operator==(const PlayerAccountLevelUpRewardResult&) const = default;
};

}  // namespace tqv::ReplyPackets
