#pragma once
// Reply to the developer command CheatLoginDays.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::CheatReplyPackets {

struct CheatLoginDaysResult : ReplyPacket {
    std::int32_t LoginDays = 0;

    TQV_FIELDS(LoginDays)
    bool operator==(const CheatLoginDaysResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
