#pragma once
// The overlay that flies received rewards to their counters; add rewards, then open it.
#include <vector>

#include "packets/records/RewardDataRecord.h"
// The overlay that flies received rewards to their counters; callers add the rewards, then open it.
#include <vector>

#include "packets/records/ValuableDropResultDataRecord.h"

namespace tqv {

class IRewardMoveAction {
public:
    virtual ~IRewardMoveAction() = default;
    virtual void AddReward(const std::vector<RewardDataRecord>& rewardDataRecord) = 0;
    virtual void AddReward(const std::vector<ValuableDropResultDataRecord>& valuableDropDatas) = 0;
};

}  // namespace tqv
