#pragma once
// Reply to PlayerDailyShopFreeDia.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerDailyShopDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerDailyShopFreeDiaResult : ReplyPacket {
    // The daily shop after the claim.
    std::optional<tqv::PlayerDailyShopDataRecord> PlayerDailyShopDataRecord;
    // The diamonds granted.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(PlayerDailyShopDataRecord, RewardDataRecords)
    bool operator==(const PlayerDailyShopFreeDiaResult&) const = default;
};

}  // namespace tqv::ReplyPackets
