/*
 * Carries the whole mailbox, in contrast to PlayerMailRewardResult, which holds a single mail.
 */
#pragma once
// Reply to PlayerMailRefresh.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerMailDataRecord.h"

namespace tqv::ReplyPackets {

// An empty vector is a present list without mails, while nullopt means no list at all.
struct PlayerMailRefreshResult : ReplyPacket {
    // The whole mailbox.
    std::optional<std::vector<tqv::PlayerMailDataRecord>> PlayerMailDataRecords;

    TQV_FIELDS(PlayerMailDataRecords)
    bool operator==(const PlayerMailRefreshResult&) const = default;
};

}  // namespace tqv::ReplyPackets
