/*
 * Pairs a period product's record after its daily claim with the rewards granted that day.
 */
#pragma once
// Reply to PlayerPeriodProductDailyReward.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

// Equality covers the ReplyPacket base, the record and the rewards in their order, so the same
// rewards listed differently compare unequal.
struct PlayerPeriodProductDailyRewardResult : ReplyPacket {
    // The product's record after the claim.
    std::optional<tqv::PlayerPeriodProductDataRecord> PlayerPeriodProductDataRecord;
    // Rewards granted.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(PlayerPeriodProductDataRecord, RewardDataRecords)
    bool operator==(const PlayerPeriodProductDailyRewardResult&) const = default;
};

}  // namespace tqv::ReplyPackets
