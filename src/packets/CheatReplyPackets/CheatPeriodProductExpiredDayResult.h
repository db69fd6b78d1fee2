/*
 * Carries one period product record, or none; the number of days added stays in the request and is
 * not repeated.
 */
#pragma once
// Reply to the developer command CheatPeriodProductExpiredDay.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatPeriodProductExpiredDayResult : ReplyPacket {
    // The type needs its tqv:: prefix, since the member hides the bare name.
    std::optional<tqv::PlayerPeriodProductDataRecord> PlayerPeriodProductDataRecord;

    TQV_FIELDS(PlayerPeriodProductDataRecord)
    bool operator==(const CheatPeriodProductExpiredDayResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
