/*
 * Carries the daily shop record in the same shape as the CheatDailyShopRenew reply, though the two
 * are distinct types.
 */
#pragma once
// Reply to the developer command CheatDailyShopFreeDiaTime.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerDailyShopDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatDailyShopFreeDiaTimeResult : ReplyPacket {
    // Empty until a record is set, so test it before reading.
    std::optional<tqv::PlayerDailyShopDataRecord> PlayerDailyShopDataRecord;

    TQV_FIELDS(PlayerDailyShopDataRecord)
    bool operator==(const CheatDailyShopFreeDiaTimeResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
