#pragma once
// Reply to PlayerPatrolImmediatelyByAd.
#include <cstdint>
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPatrolDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerPatrolImmediatelyByAdResult : ReplyPacket {
    // The account's experience afterwards.
    std::int64_t Exp = 0;
    // The account's level afterwards.
    std::int32_t Level = 0;
    // The patrol afterwards.
    std::optional<tqv::PlayerPatrolDataRecord> PlayerPatrolDataRecord;
    // What was granted.
    std::optional<std::vector<tqv::ValuableDropResultDataRecord>> ValuableDropResultDataRecords;

    TQV_FIELDS(Exp, Level, PlayerPatrolDataRecord, ValuableDropResultDataRecords)
    bool operator==(const PlayerPatrolImmediatelyByAdResult&) const = default;
};

}  // namespace tqv::ReplyPackets
