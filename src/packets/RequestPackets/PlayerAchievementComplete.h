#pragma once
// Answered by PlayerAchievementCompleteResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerAchievementComplete : RequestPacket {
    // The achievement record's id.
    std::int64_t AchievementId = 0;

    TQV_FIELDS(AchievementId)
    bool operator==(const PlayerAchievementComplete&) const = default;
};

}  // namespace tqv::RequestPackets
