#pragma once
// Reply to GachaFree.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerGachaInformationDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv::ReplyPackets {

struct GachaFreeResult : ReplyPacket {
    // The pool's record after the draw.
    std::optional<tqv::PlayerGachaInformationDataRecord> PlayerGachaInformationDataRecord;
    // What was drawn.
    std::optional<std::vector<tqv::ValuableDropResultDataRecord>> Results;

    TQV_FIELDS(PlayerGachaInformationDataRecord, Results)
    bool operator==(const GachaFreeResult&) const = default;
};

}  // namespace tqv::ReplyPackets
