#pragma once
// Answered by PlayerMailReadResult.
#include <cstdint>
#include <vector>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerMailRead : RequestPacket {
    // The mail record ids to mark read.
    std::vector<std::int64_t> MailIds;

    TQV_FIELDS(MailIds)
    bool operator==(const PlayerMailRead&) const = default;
};

}  // namespace tqv::RequestPackets
