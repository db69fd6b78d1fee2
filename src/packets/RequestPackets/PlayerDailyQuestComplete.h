#pragma once
// Answered by PlayerDailyQuestCompleteResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerDailyQuestComplete : RequestPacket {
    // The daily quest record's id.
    std::int64_t DailyQuestId = 0;

    TQV_FIELDS(DailyQuestId)
    bool operator==(const PlayerDailyQuestComplete&) const = default;
};

}  // namespace tqv::RequestPackets
