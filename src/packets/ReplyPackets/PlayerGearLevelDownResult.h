#pragma once
// Reply to PlayerGearLevelDown.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerGearLevelDownResult : ReplyPacket {
    // Balances of the currencies spent or returned.
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> CurrencyDataRecords;
    // The gear's record after the change.
    std::optional<tqv::PlayerGearDataRecord> PlayerGearDataRecord;

    TQV_FIELDS(CurrencyDataRecords, PlayerGearDataRecord)
    bool operator==(const PlayerGearLevelDownResult&) const = default;
};

}  // namespace tqv::ReplyPackets
