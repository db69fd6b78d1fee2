/*
 * Carries one period product record, the payload shared by the three period product replies.
 */
#pragma once
// Reply to the developer command CheatPeriodProduct.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatPeriodProductResult : ReplyPacket {
    // Starts empty, so a reader must handle a reply without a record.
    std::optional<tqv::PlayerPeriodProductDataRecord> PlayerPeriodProductDataRecord;

    TQV_FIELDS(PlayerPeriodProductDataRecord)
    bool operator==(const CheatPeriodProductResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
