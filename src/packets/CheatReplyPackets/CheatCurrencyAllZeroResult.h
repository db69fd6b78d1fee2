/*
 * Carries a list of currency records, where the CheatCurrencyAdd reply has room for just one.
 */
#pragma once
// Reply to the developer command CheatCurrencyAllZero.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatCurrencyAllZeroResult : ReplyPacket {
    // Can be absent as well as empty, so check the optional before looping over it.
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> PlayerCurrencyDataRecords;

    TQV_FIELDS(PlayerCurrencyDataRecords)
    bool operator==(const CheatCurrencyAllZeroResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
