#pragma once
// Makes the reward tooltips as copies of their templates at a point under an anchor. Closing them
// belongs to their templates.
#include <string>
#include <vector>

#include "data/RewardData.h"
#include "data/ValuableDropData.h"
#include "platform/Math.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class SinglePlayCurrencyTooltip;
class UIBoxRewardTooltip;
class UIValuableDropTooltip;

class RewardTooltips {
public:
    static SinglePlayCurrencyTooltip* ShowTooltip(const std::string& name, const std::string& desc,
                                                  platform::Vector3 position, platform::Transform* anchor);
    static UIValuableDropTooltip* ShowValuableDropTooltip(const ValuableDropData& drop,
                                                          platform::Vector3 position,
                                                          platform::Transform* anchor);
    static UIBoxRewardTooltip* ShowBoxRewardTooltip(const std::vector<const RewardData*>& rewards,
                                                    platform::Vector3 position, platform::Transform* anchor);
    // The rows of the reward group; none (logged) for a group without rows.
    static UIBoxRewardTooltip* ShowBoxRewardTooltip(int rewardGroupId, platform::Vector3 position,
                                                    platform::Transform* anchor);
};

}  // namespace tqv
