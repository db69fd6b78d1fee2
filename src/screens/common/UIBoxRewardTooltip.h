#pragma once
// The contents of a reward group as a row of reward slots.
#include <vector>

#include "data/RewardData.h"
#include "platform/Component.h"

namespace platform {
class Transform;
}  // namespace platform

namespace tqv {

class UIBoxRewardTooltip : public platform::Component {
public:
    // Set in the template.
    platform::Transform* slotContainer = nullptr;

    void Build(const std::vector<const RewardData*>& rewardDatas);
};

}  // namespace tqv
