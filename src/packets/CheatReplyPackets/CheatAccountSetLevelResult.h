#pragma once
// Reply to the developer command CheatAccountSetLevel.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::CheatReplyPackets {

struct CheatAccountSetLevelResult : ReplyPacket {
    std::int64_t Exp = 0;
    std::int32_t Level = 0;

    TQV_FIELDS(Exp, Level)
    bool operator==(const CheatAccountSetLevelResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
