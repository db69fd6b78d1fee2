#pragma once
// Reply to PlayerGearGradeUp.
#include <cstdint>
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerGearGradeUpResult : ReplyPacket {
    // Gear records consumed.
    std::vector<std::int64_t> DeletedGearIds;
    // The graded-up gear's record.
    std::optional<tqv::PlayerGearDataRecord> GardeUpGearDataRecord;
    // Balances of the currencies spent.
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> PlayerCurrencyDataRecords;

    TQV_FIELDS(DeletedGearIds, GardeUpGearDataRecord, PlayerCurrencyDataRecords)
    bool operator==(const PlayerGearGradeUpResult&) const = default;
};

}  // namespace tqv::ReplyPackets
