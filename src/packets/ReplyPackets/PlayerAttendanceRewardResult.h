#pragma once
// Reply to PlayerAttendanceReward.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerAttendanceRewardResult : ReplyPacket {
    // The reward flag set by the claim.
    std::optional<tqv::PlayerRewardFlagDataRecord> PlayerRewardFlagDataRecord;
    // Rewards granted.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(PlayerRewardFlagDataRecord, RewardDataRecords)
    bool operator==(const PlayerAttendanceRewardResult&) const = default;
};

}  // namespace tqv::ReplyPackets
