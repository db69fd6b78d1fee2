#pragma once
// Answered by PlayerAccountLevelRewardPremiumResult.
#include <cstdint>

#include "packets/FieldList.h"
#include "packets/RequestPacket.h"

namespace tqv::RequestPackets {

struct PlayerAccountLevelRewardPremium : RequestPacket {
    // Account-level product table row.
    std::int32_t AccountLevelProductDataId = 0;

    TQV_FIELDS(AccountLevelProductDataId)
    bool operator==(const PlayerAccountLevelRewardPremium&) const = default;
};

}  // namespace tqv::RequestPackets
