#pragma once
// Reply to PlayerMailRead.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerMailDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerMailReadResult : ReplyPacket {
    // The mails after the change.
    std::optional<std::vector<tqv::PlayerMailDataRecord>> PlayerMailDataRecords;

    TQV_FIELDS(PlayerMailDataRecords)
    bool operator==(const PlayerMailReadResult&) const = default;
};

}  // namespace tqv::ReplyPackets
