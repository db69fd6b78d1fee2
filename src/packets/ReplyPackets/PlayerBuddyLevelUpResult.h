#pragma once
// Reply to PlayerBuddyLevelUp.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerBuddyDataRecord.h"
#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerBuddyLevelUpResult : ReplyPacket {
    // The buddy's record after the change.
    std::optional<tqv::PlayerBuddyDataRecord> PlayerBuddyDataRecord;
    // Balances of the currencies spent.
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> PlayerCurrencyDataRecords;

    TQV_FIELDS(PlayerBuddyDataRecord, PlayerCurrencyDataRecords)
    bool operator==(const PlayerBuddyLevelUpResult&) const = default;
};

}  // namespace tqv::ReplyPackets
