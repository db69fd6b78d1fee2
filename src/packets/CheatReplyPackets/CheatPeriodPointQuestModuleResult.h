#pragma once
// Reply to the developer command CheatPeriodPointQuestModule.
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::CheatReplyPackets {

struct CheatPeriodPointQuestModuleResult : ReplyPacket {
    TQV_FIELDS()
    bool operator==(const CheatPeriodPointQuestModuleResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
