/*
 * Carries one mail record, or none, in the same shape as the CheatMailReward reply.
 */
#pragma once
// Reply to the developer command CheatMail.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerMailDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatMailResult : ReplyPacket {
    // Named like its type, which is therefore written with tqv:: in front.
    std::optional<tqv::PlayerMailDataRecord> PlayerMailDataRecord;

    TQV_FIELDS(PlayerMailDataRecord)
    bool operator==(const CheatMailResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
