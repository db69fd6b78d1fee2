/*
 * Carries the several parts of player state that go with a chapter clear: experience and level as
 * plain values, and the records as optionals. Each optional can be absent independently of the
 * others, so a reader has to test each one before use.
 */
#pragma once
// Reply to the developer command CheatChapterClear.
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

namespace tqv::CheatReplyPackets {

struct CheatChapterClearResult : ReplyPacket {
    std::int64_t Exp = 0;
    std::int32_t Level = 0;
    // An absent list and an empty one are different states, and operator== tells them apart.
    std::optional<std::vector<tqv::PlayerClearFieldDataRecord>> PlayerClearFieldDataRecords;
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> PlayerCurrencyDataRecords;
    std::optional<tqv::PlayerDailyShopDataRecord> PlayerDailyShopDataRecord;
    std::optional<tqv::PlayerPatrolDataRecord> PlayerPatrolDataRecord;
    std::optional<std::vector<tqv::ValuableDropResultDataRecord>> ValuableDropResultDataRecords;

    // Lists the fields in declaration order, the order VisitAllFields promises.
    TQV_FIELDS(Exp, Level, PlayerClearFieldDataRecords, PlayerCurrencyDataRecords, PlayerDailyShopDataRecord,
               PlayerPatrolDataRecord, ValuableDropResultDataRecords)
    bool operator==(const CheatChapterClearResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
