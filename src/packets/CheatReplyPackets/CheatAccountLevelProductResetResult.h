#pragma once
// Reply to the developer command CheatAccountLevelProductReset.
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::CheatReplyPackets {

struct CheatAccountLevelProductResetResult : ReplyPacket {
    TQV_FIELDS()
    bool operator==(const CheatAccountLevelProductResetResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
