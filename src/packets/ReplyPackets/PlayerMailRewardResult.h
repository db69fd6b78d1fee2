#pragma once
// Reply to PlayerMailReward.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerMailDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerMailRewardResult : ReplyPacket {
    // The mail after the claim.
    std::optional<tqv::PlayerMailDataRecord> PlayerMailDataRecord;
    // Rewards granted.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(PlayerMailDataRecord, RewardDataRecords)
    bool operator==(const PlayerMailRewardResult&) const = default;
};

}  // namespace tqv::ReplyPackets
