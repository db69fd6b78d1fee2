#pragma once
// The overlay that flies received rewards to the account bar's counters; callers add rewards,
// then open it.
#include <optional>
#include <vector>

#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace tqv {

class IUIRewardMoveAction {
public:
    virtual ~IUIRewardMoveAction() = default;
    // A gear (none: only the currencies) and currency records, each flown to its counter.
    virtual void AddReward(const std::optional<PlayerGearDataRecord>& playerGearDataRecord,
                           const std::vector<PlayerCurrencyDataRecord>& playerCurrencyDataRecords) = 0;
};

}  // namespace tqv
