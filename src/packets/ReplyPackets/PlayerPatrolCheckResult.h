#pragma once
// Reply to PlayerPatrolCheck.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPatrolDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerPatrolCheckResult : ReplyPacket {
    // The patrol after the check.
    std::optional<tqv::PlayerPatrolDataRecord> PlayerPatrolDataRecord;

    TQV_FIELDS(PlayerPatrolDataRecord)
    bool operator==(const PlayerPatrolCheckResult&) const = default;
};

}  // namespace tqv::ReplyPackets
