#pragma once
// Reply to PlayerEvolve.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

namespace tqv::ReplyPackets {

struct PlayerEvolveResult : ReplyPacket {
    // Balances of the currencies spent.
    std::optional<std::vector<tqv::PlayerCurrencyDataRecord>> CurrencyDataRecords;
    // The evolve step taken.
    std::optional<tqv::PlayerEvoloveDataRecord> PlayerEvoloveDataRecord;

    TQV_FIELDS(CurrencyDataRecords, PlayerEvoloveDataRecord)
    bool operator==(const PlayerEvolveResult&) const = default;
};

}  // namespace tqv::ReplyPackets
