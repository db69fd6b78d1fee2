#pragma once
// Reply to PlayerDailyShopBuy.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerDailyShopDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerDailyShopBuyResult : ReplyPacket {
    // Balances of the currencies spent.
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> PlayerCurrencyDataRecords;
    // The daily shop after the purchase.
    std::optional<tqv::PlayerDailyShopDataRecord> PlayerDailyShopDataRecord;
    // What was bought.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(PlayerCurrencyDataRecords, PlayerDailyShopDataRecord, RewardDataRecords)
    bool operator==(const PlayerDailyShopBuyResult&) const = default;
};

}  // namespace tqv::ReplyPackets
