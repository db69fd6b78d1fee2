#pragma once
// Answered by PlayerBuddyLevelUpResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerBuddyLevelUp : RequestPacket {
    // The buddy record's id.
    std::int64_t BuddyId = 0;

    TQV_FIELDS(BuddyId)
    bool operator==(const PlayerBuddyLevelUp&) const = default;
};

}  // namespace tqv::RequestPackets
