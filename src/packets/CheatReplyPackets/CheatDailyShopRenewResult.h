/*
 * Carries one optional daily shop record, visited after the base ReplyPacket fields.
 */
#pragma once
// Reply to the developer command CheatDailyShopRenew.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerDailyShopDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatDailyShopRenewResult : ReplyPacket {
    // The tqv:: prefix keeps the type reachable although the member has the same name.
    std::optional<tqv::PlayerDailyShopDataRecord> PlayerDailyShopDataRecord;

    TQV_FIELDS(PlayerDailyShopDataRecord)
    bool operator==(const CheatDailyShopRenewResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
