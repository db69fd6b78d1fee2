/*
 * Acknowledges a weekly quest completion; two such replies are equal whenever their ReplyPacket
 * bases are.
 */
#pragma once
// Reply to PlayerWeeklyQuestComplete.
#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"

namespace tqv::ReplyPackets {

struct PlayerWeeklyQuestCompleteResult : ReplyPacket {
    TQV_FIELDS()
    bool operator==(const PlayerWeeklyQuestCompleteResult&) const = default;
};

}  // namespace tqv::ReplyPackets
