#pragma once
// Answered by PlayerAccountLevelRewardNormalResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerAccountLevelRewardNormal : RequestPacket {
    // Account-level product table row.
    std::int32_t AccountLevelProductDataId = 0;

    TQV_FIELDS(AccountLevelProductDataId)
    bool operator==(const PlayerAccountLevelRewardNormal&) const = default;
};

}  // namespace tqv::RequestPackets
