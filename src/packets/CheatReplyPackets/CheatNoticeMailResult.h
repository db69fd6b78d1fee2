#pragma once
// Reply to the developer command CheatNoticeMail.
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::CheatReplyPackets {

struct CheatNoticeMailResult : ReplyPacket {
    TQV_FIELDS()
    bool operator==(const CheatNoticeMailResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
