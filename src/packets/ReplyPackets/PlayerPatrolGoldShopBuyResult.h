#pragma once
// Reply to PlayerPatrolGoldShopBuy.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerPatrolGoldShopBuyResult : ReplyPacket {
    // Balance of the currency spent.
    std::optional<tqv::PlayerCurrencyDataRecord> PlayerCurrencyDataRecord;
    // What was bought.
    std::optional<tqv::RewardDataRecord> RewardDataRecord;

    TQV_FIELDS(PlayerCurrencyDataRecord, RewardDataRecord)
    bool operator==(const PlayerPatrolGoldShopBuyResult&) const = default;
};

}  // namespace tqv::ReplyPackets
