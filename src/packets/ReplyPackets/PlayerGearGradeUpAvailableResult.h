#pragma once
// Reply to PlayerGearGradeUpAvailable.
#include <cstdint>
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerGearGradeUpAvailableResult : ReplyPacket {
    // Gear records consumed.
    std::vector<std::int64_t> DeletedGearIds;
    // Every graded-up gear's record.
    std::optional<std::vector<tqv::PlayerGearDataRecord>> GardeUpGearDataRecords;
    // Balances of the currencies spent.
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> PlayerCurrencyDataRecords;

    TQV_FIELDS(DeletedGearIds, GardeUpGearDataRecords, PlayerCurrencyDataRecords)
    bool operator==(const PlayerGearGradeUpAvailableResult&) const = default;
};

}  // namespace tqv::ReplyPackets
