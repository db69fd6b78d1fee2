/*
 * Carries one gear record, or none, as the reply's only field of its own.
 */
#pragma once
// Reply to the developer command CheatGearAdd.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatGearAddResult : ReplyPacket {
    // A record with default values is not equal to an absent one under operator==.
    std::optional<tqv::PlayerGearDataRecord> PlayerGearDataRecord;

    TQV_FIELDS(PlayerGearDataRecord)
    bool operator==(const CheatGearAddResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
