#pragma once
// Answered by PlayerWeeklyQuestCompleteResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerWeeklyQuestComplete : RequestPacket {
    // The weekly quest record's id.
    std::int64_t WeeklyQuestId = 0;

    TQV_FIELDS(WeeklyQuestId)
    bool operator==(const PlayerWeeklyQuestComplete&) const = default;
};

}  // namespace tqv::RequestPackets
