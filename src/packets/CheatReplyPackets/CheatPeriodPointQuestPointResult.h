/*
 * Carries one period point quest record, the same payload as the CheatPeriodPointQuestDayAdd reply
 * but under a separate packet type.
 */
#pragma once
// Reply to the developer command CheatPeriodPointQuestPoint.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatPeriodPointQuestPointResult : ReplyPacket {
    // Check that a record is present before taking its values.
    std::optional<tqv::PlayerPeriodPointQuestDataRecord> PlayerPeriodPointQuestDataRecord;

    TQV_FIELDS(PlayerPeriodPointQuestDataRecord)
    bool operator==(const CheatPeriodPointQuestPointResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
