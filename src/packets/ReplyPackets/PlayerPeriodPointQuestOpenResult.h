/*
 * Carries the record of the period point quest that was just opened, without any rewards.
 */
#pragma once
// Reply to PlayerPeriodPointQuestOpen.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"

namespace tqv::ReplyPackets {

// The record starts as nullopt, so test it before reading it.
struct PlayerPeriodPointQuestOpenResult : ReplyPacket {
    // The opened quest's record.
    std::optional<tqv::PlayerPeriodPointQuestDataRecord> PlayerPeriodPointQuestDataRecord;

    TQV_FIELDS(PlayerPeriodPointQuestDataRecord)
    bool operator==(const PlayerPeriodPointQuestOpenResult&) const = default;
};

}  // namespace tqv::ReplyPackets
