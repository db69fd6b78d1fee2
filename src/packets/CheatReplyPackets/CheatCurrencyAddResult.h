/*
 * Carries a single currency record, or none; the CheatCurrencyAllZero reply carries a list
 * instead.
 */
#pragma once
// Reply to the developer command CheatCurrencyAdd.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatCurrencyAddResult : ReplyPacket {
    // Test for a value before reading; a default-constructed reply holds no record.
    std::optional<tqv::PlayerCurrencyDataRecord> PlayerCurrencyDataRecord;

    TQV_FIELDS(PlayerCurrencyDataRecord)
    bool operator==(const CheatCurrencyAddResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
