#pragma once
// The overlay that flies received rewards to the account bar's counters. Callers add the rewards,
// then open it; it closes itself when the last icon has arrived.
#include <optional>
#include <vector>

#include "packets/records/PlayerCurrencyDataRecord.h"
#include "packets/records/PlayerGearDataRecord.h"
#include "packets/records/RewardDataRecord.h"
#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv {

class IUIRewardMoveAction {
public:
    virtual ~IUIRewardMoveAction() = default;
    virtual void AddReward(const std::vector<ValuableDropResultDataRecord>& valuableDropDatas) = 0;
    virtual void AddReward(const std::vector<RewardDataRecord>& rewardDataRecord) = 0;
    virtual void AddReward(const std::optional<PlayerGearDataRecord>& playerGearDataRecord,
                           const std::vector<PlayerCurrencyDataRecord>& playerCurrencyDataRecords) = 0;
};

}  // namespace tqv
