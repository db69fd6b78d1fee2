#pragma once
// Reply to PlayerChapterFirstReward.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerClearFieldDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerChapterFirstRewardResult : ReplyPacket {
    // The chapter's record after the claim.
    std::optional<tqv::PlayerClearFieldDataRecord> PlayerClearFieldDataRecord;
    // Rewards granted.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(PlayerClearFieldDataRecord, RewardDataRecords)
    bool operator==(const PlayerChapterFirstRewardResult&) const = default;
};

}  // namespace tqv::ReplyPackets
