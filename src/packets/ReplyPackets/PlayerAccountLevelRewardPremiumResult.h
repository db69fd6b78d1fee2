/*
 * Pairs an account-level product's record after a premium claim with the rewards granted by it.
 */
#pragma once
// Reply to PlayerAccountLevelRewardPremium.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

// The member named after its record type hides that type inside the struct, so the type is written
// with its tqv:: qualifier.
struct PlayerAccountLevelRewardPremiumResult : ReplyPacket {
    // The product's record after the claim.
    std::optional<tqv::PlayerAccountLevelProductDataRecord> PlayerAccountLevelProductDataRecord;
    // Rewards granted.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(PlayerAccountLevelProductDataRecord, RewardDataRecords)
    bool operator==(const PlayerAccountLevelRewardPremiumResult&) const = default;
};

}  // namespace tqv::ReplyPackets
