#pragma once
// Reply to Ping.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PingPlayerSpec.h"
#include "packets/records/PlayerDailyInfoDataRecord.h"
#include "packets/records/PlayerDailyShopDataRecord.h"
#include "packets/records/PlayerPatrolDataRecord.h"

namespace tqv::ReplyPackets {

struct PingResult : ReplyPacket {
    // The player spec fields that a ping refreshes.
    std::optional<tqv::PingPlayerSpec> PingPlayerSpec;
    // Today's counters.
    std::optional<tqv::PlayerDailyInfoDataRecord> PlayerDailyInfoDataRecord;
    // The daily shop, or null when unchanged.
    std::optional<tqv::PlayerDailyShopDataRecord> PlayerDailyShopDataRecord;
    // The patrol.
    std::optional<tqv::PlayerPatrolDataRecord> PlayerPatrolDataRecord;

    TQV_FIELDS(PingPlayerSpec, PlayerDailyInfoDataRecord, PlayerDailyShopDataRecord, PlayerPatrolDataRecord)
    bool operator==(const PingResult&) const = default;
};

}  // namespace tqv::ReplyPackets
