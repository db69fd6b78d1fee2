/*
 * Carries one optional patrol record rather than echoing the hours and minutes of the request.
 */
#pragma once
// Reply to the developer command CheatPatrolTime.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPatrolDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatPatrolTimeResult : ReplyPacket {
    // Equality compares the record's contents when both replies hold one.
    std::optional<tqv::PlayerPatrolDataRecord> PlayerPatrolDataRecord;

    TQV_FIELDS(PlayerPatrolDataRecord)
    bool operator==(const CheatPatrolTimeResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
