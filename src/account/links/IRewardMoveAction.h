#pragma once
// The overlay that flies received rewards to their counters; add rewards, then open it.
#include <vector>

#include "packets/records/RewardDataRecord.h"

namespace tqv {

class IRewardMoveAction {
public:
    virtual ~IRewardMoveAction() = default;
    virtual void AddReward(const std::vector<RewardDataRecord>& rewardDataRecord) = 0;
};

}  // namespace tqv
