/*
 * Carries the rewards granted for a completed achievement, with no achievement record beside them.
 */
#pragma once
// Reply to PlayerAchievementComplete.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/RewardDataRecord.h"

namespace tqv::ReplyPackets {

// An absent list and an empty one are distinct states and compare unequal.
struct PlayerAchievementCompleteResult : ReplyPacket {
    // Rewards granted.
    std::optional<std::vector<tqv::RewardDataRecord>> RewardDataRecords;

    TQV_FIELDS(RewardDataRecords)
    bool operator==(const PlayerAchievementCompleteResult&) const = default;
};

}  // namespace tqv::ReplyPackets
