/*
 * Carries a list of evolve records, although the matching request names a single EvolveDataId.
 */
#pragma once
// Reply to the developer command CheatEvolveAtData.
#include <optional>
#include <vector>

#include "packets/FieldList.h"
#include "packets/ReplyPacket.h"
#include "packets/records/PlayerEvoloveDataRecord.h"

namespace tqv::CheatReplyPackets {

struct CheatEvolveAtDataResult : ReplyPacket {
    // No list and a list of zero records compare as unequal, so keep the two cases apart.
    std::optional<std::vector<tqv::PlayerEvoloveDataRecord>> PlayerEvolveDataRecords;

    TQV_FIELDS(PlayerEvolveDataRecords)
    bool operator==(const CheatEvolveAtDataResult&) const = default;
};

}  // namespace tqv::CheatReplyPackets
