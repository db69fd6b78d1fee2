#pragma once
// Reply to PlayerPatrolGoldShopFree.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerDailyInfoDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerPatrolGoldShopFreeResult : ReplyPacket {
    // Today's counters after the claim.
    std::optional<tqv::PlayerDailyInfoDataRecord> PlayerDailyInfoDataRecord;
    // What was granted.
    std::optional<tqv::RewardDataRecord> RewardDataRecord;

    TQV_FIELDS(PlayerDailyInfoDataRecord, RewardDataRecord)
    bool operator==(const PlayerPatrolGoldShopFreeResult&) const = default;
};

}  // namespace tqv::ReplyPackets
