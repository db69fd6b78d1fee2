#pragma once
// Answered by PlayerChapterFirstRewardResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerChapterFirstReward : RequestPacket {
    // The chapter.
    std::int32_t Chapter = 0;
    // Chapter first-clear reward table row.
    std::int32_t ChapterFirstRewardDataId = 0;

    TQV_FIELDS(Chapter, ChapterFirstRewardDataId)
    bool operator==(const PlayerChapterFirstReward&) const = default;
};

}  // namespace tqv::RequestPackets
