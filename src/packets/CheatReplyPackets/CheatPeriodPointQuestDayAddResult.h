/*
 * Carries one period point quest record, or none, with no separate field for the days the request
 * sent.
 */
#pragma once
// Reply to the developer command CheatPeriodPointQuestDayAdd.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatPeriodPointQuestDayAddResult : ReplyPacket {
    // Absent by default, which is distinct from a record whose fields are all defaults.
    std::optional<tqv::PlayerPeriodPointQuestDataRecord> PlayerPeriodPointQuestDataRecord;

    TQV_FIELDS(PlayerPeriodPointQuestDataRecord)
    bool operator==(const CheatPeriodPointQuestDayAddResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
