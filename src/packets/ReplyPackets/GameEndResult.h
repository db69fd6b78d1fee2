#pragma once
// Reply to GameEnd.
#include <cstdint>
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerClearFieldDataRecord.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerDailyShopDataRecord.h"
#include "packets/records/PlayerPatrolDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv::ReplyPackets {

struct GameEndResult : ReplyPacket {
    // The account's experience after the run.
    std::int64_t Exp = 0;
    // The account's level after the run.
    std::int32_t Level = 0;
    // The played chapter's record.
    std::optional<tqv::PlayerClearFieldDataRecord> PlayerClearFieldDataRecord;
    // Amounts GAINED in the run, one per currency; each `Amount` is added to the balance, not put in its
    // place.
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> PlayerCurrencyDataRecords;
    // The daily shop.
    std::optional<tqv::PlayerDailyShopDataRecord> PlayerDailyShopDataRecord;
    // The patrol, or null when unchanged.
    std::optional<tqv::PlayerPatrolDataRecord> PlayerPatrolDataRecord;
    // Further rewards granted for the run.
    std::optional<std::vector<tqv::ValuableDropResultDataRecord>> ValuableDropResultDataRecords;

    TQV_FIELDS(Exp, Level, PlayerClearFieldDataRecord, PlayerCurrencyDataRecords, PlayerDailyShopDataRecord,
               PlayerPatrolDataRecord, ValuableDropResultDataRecords)
    bool operator==(const GameEndResult&) const = default;
};

}  // namespace tqv::ReplyPackets
