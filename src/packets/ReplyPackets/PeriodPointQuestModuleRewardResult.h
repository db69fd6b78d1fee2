/*
 * Pairs a quest's record after a claim with the rewards that the claim granted.
 */
#pragma once
// Reply to PeriodPointQuestModuleReward.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

// Either part can be absent on its own, and an absent reward list does not compare equal to a
// present but empty one.
struct PeriodPointQuestModuleRewardResult : ReplyPacket {
    // The quest's record after the claim.
    std::optional<tqv::PlayerPeriodPointQuestDataRecord> PlayerPeriodPointQuestDataRecord;
    // Rewards granted.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(PlayerPeriodPointQuestDataRecord, RewardDataRecords)
    bool operator==(const PeriodPointQuestModuleRewardResult&) const = default;
};

}  // namespace tqv::ReplyPackets
