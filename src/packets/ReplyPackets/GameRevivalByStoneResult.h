#pragma once
// Reply to GameRevivalByStone.
#include <optional>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv::ReplyPackets {

struct GameRevivalByStoneResult : ReplyPacket {
    // The revival stone balance after payment.
    std::optional<tqv::PlayerCurrencyDataRecord> PlayerCurrencyDataRecord;

    TQV_FIELDS(PlayerCurrencyDataRecord)
    bool operator==(const GameRevivalByStoneResult&) const = default;
};

}  // namespace tqv::ReplyPackets
