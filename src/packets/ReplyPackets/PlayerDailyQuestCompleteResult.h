/*
 * Acknowledges a daily quest completion with no fields beyond those of the ReplyPacket base.
 */
#pragma once
// Reply to PlayerDailyQuestComplete.
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct PlayerDailyQuestCompleteResult : ReplyPacket {
    TQV_FIELDS()
    bool operator==(const PlayerDailyQuestCompleteResult&) const = default;
};

}  // namespace tqv::ReplyPackets
