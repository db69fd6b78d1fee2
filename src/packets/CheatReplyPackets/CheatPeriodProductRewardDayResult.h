/*
 * Carries one optional period product record, which VisitAllFields reaches after the fields of
 * ReplyPacket.
 */
#pragma once
// Reply to the developer command CheatPeriodProductRewardDay.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatPeriodProductRewardDayResult : ReplyPacket {
    // Two replies that both lack the record are equal in this field.
    std::optional<tqv::PlayerPeriodProductDataRecord> PlayerPeriodProductDataRecord;

    TQV_FIELDS(PlayerPeriodProductDataRecord)
    bool operator==(const CheatPeriodProductRewardDayResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
