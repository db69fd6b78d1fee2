#pragma once
// Reply to Gacha.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGachaInformationDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv::ReplyPackets {

struct GachaResult : ReplyPacket {
    // The balance of the currency paid, after payment.
    std::optional<tqv::PlayerCurrencyDataRecord> PlayerCurrencyDataRecord;
    // The pool's record after the draw.
    std::optional<tqv::PlayerGachaInformationDataRecord> PlayerGachaInformationDataRecord;
    // What was drawn, in draw order.
    std::optional<std::vector<tqv::ValuableDropResultDataRecord>> Results;

    TQV_FIELDS(PlayerCurrencyDataRecord, PlayerGachaInformationDataRecord, Results)
    bool operator==(const GachaResult&) const = default;
};

}  // namespace tqv::ReplyPackets
