#pragma once
// Reply to PlayerAttendancePointReward.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerAttendancePointRewardResult : ReplyPacket {
    // The reward flag set by the claim.
    std::optional<tqv::PlayerRewardFlagDataRecord> PlayerRewardFlagDataRecord;
    // Rewards granted.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(PlayerRewardFlagDataRecord, RewardDataRecords)
    bool operator==(const PlayerAttendancePointRewardResult&) const = default;
};

}  // namespace tqv::ReplyPackets
