#pragma once
// A reward overlay that flies nothing; tests override the one kind of reward they record.
#include "account/links/IUIRewardMoveAction.h"

namespace tqv::test {

struct RewardFlyStub : IUIRewardMoveAction {
    void AddReward(const std::vector<ValuableDropResultDataRecord>&) override {}
    void AddReward(const std::vector<RewardDataRecord>&) override {}
    void AddReward(const std::optional<PlayerGearDataRecord>&,
                   const std::vector<PlayerCurrencyDataRecord>&) override {}
};

}  // namespace tqv::test
