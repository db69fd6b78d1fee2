#pragma once
// Reply to the developer command CheatEvolveClear.
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::CheatReplyPackets {

struct CheatEvolveClearResult : ReplyPacket {
    TQV_FIELDS()
    bool operator==(const CheatEvolveClearResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
