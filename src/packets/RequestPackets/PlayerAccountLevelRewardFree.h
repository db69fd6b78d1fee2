#pragma once
// Answered by PlayerAccountLevelRewardFreeResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerAccountLevelRewardFree : RequestPacket {
    // Account-level product table row.
    std::int32_t AccountLevelProductDataId = 0;

    TQV_FIELDS(AccountLevelProductDataId)
    bool operator==(const PlayerAccountLevelRewardFree&) const = default;
};

}  // namespace tqv::RequestPackets
