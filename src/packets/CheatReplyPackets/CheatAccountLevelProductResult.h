/*
 * Carries at most one account level product record, on top of the fields every ReplyPacket has.
 */
#pragma once
// Reply to the developer command CheatAccountLevelProduct.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatAccountLevelProductResult : ReplyPacket {
    // Qualified with tqv:: because the member takes the type's own name.
    std::optional<tqv::PlayerAccountLevelProductDataRecord> PlayerAccountLevelProductDataRecord;

    TQV_FIELDS(PlayerAccountLevelProductDataRecord)
    bool operator==(const CheatAccountLevelProductResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
