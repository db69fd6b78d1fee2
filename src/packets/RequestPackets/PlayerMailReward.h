#pragma once
// Answered by PlayerMailRewardResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerMailReward : RequestPacket {
    // The mail record's id.
    std::int64_t MailId = 0;

    TQV_FIELDS(MailId)
    bool operator==(const PlayerMailReward&) const = default;
};

}  // namespace tqv::RequestPackets
