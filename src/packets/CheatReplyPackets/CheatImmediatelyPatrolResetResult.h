/*
 * Carries one optional patrol record, the same payload as the CheatPatrolTime and
 * CheatChapterClear replies can hold.
 */
#pragma once
// Reply to the developer command CheatImmediatelyPatrolReset.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPatrolDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatImmediatelyPatrolResetResult : ReplyPacket {
    // A default-constructed reply has no record here, so check before dereferencing.
    std::optional<tqv::PlayerPatrolDataRecord> PlayerPatrolDataRecord;

    TQV_FIELDS(PlayerPatrolDataRecord)
    bool operator==(const CheatImmediatelyPatrolResetResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
