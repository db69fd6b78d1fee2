#pragma once
// Reply to the developer command CheatQuestTypeValue.
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::CheatReplyPackets {

struct CheatQuestTypeValueResult : ReplyPacket {
    TQV_FIELDS()
    bool operator==(const CheatQuestTypeValueResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
