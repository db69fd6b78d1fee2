/*
 * Carries one optional mail record; its own type keeps it distinct from the CheatMail reply.
 */
#pragma once
// Reply to the developer command CheatMailReward.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerMailDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatMailRewardResult : ReplyPacket {
    // Dereferencing this while it is empty is undefined behaviour, so test it first.
    std::optional<tqv::PlayerMailDataRecord> PlayerMailDataRecord;

    TQV_FIELDS(PlayerMailDataRecord)
    bool operator==(const CheatMailRewardResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
