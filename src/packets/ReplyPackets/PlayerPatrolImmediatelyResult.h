#pragma once
// Reply to PlayerPatrolImmediately.
#include <cstdint>
#include <optional>
#include <vector>

#include "packets/DateTime.h"
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPatrolDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerPatrolImmediatelyResult : ReplyPacket {
    // Energy after the cost.
    std::int32_t Energy = 0;
    // The account's experience afterwards.
    std::int64_t Exp = 0;
    // The moment from which energy recovery counts.
    DateTime LastEnergyUpdateAt;
    // The account's level afterwards.
    std::int32_t Level = 0;
    // The patrol afterwards.
    std::optional<tqv::PlayerPatrolDataRecord> PlayerPatrolDataRecord;
    // What was granted.
    std::optional<std::vector<tqv::ValuableDropResultDataRecord>> ValuableDropResultDataRecords;

    TQV_FIELDS(Energy, Exp, LastEnergyUpdateAt, Level, PlayerPatrolDataRecord, ValuableDropResultDataRecords)
    bool operator==(const PlayerPatrolImmediatelyResult&) const = default;
};

}  // namespace tqv::ReplyPackets
