/*
 * Makes each reward tooltip in the same two steps: copy the template under the anchor and place
 * it, then let the tooltip's Build fill it. Every function returns the new tooltip, or null when
 * no copy could be made, so callers have to check the result before using it. Nothing here keeps a
 * tooltip or replaces an earlier one; each call makes another copy.
 */
#include "screens/common/RewardTooltips.h"

#include <string>

#include "data/DataManager.h"
#include "framework/Log.h"
#include "platform/GameObject.h"
#include "screens/common/SinglePlayCurrencyTooltip.h"
#include "screens/common/TemplateCopy.h"
#include "screens/common/UIBoxRewardTooltip.h"
#include "screens/common/UIValuableDropTooltip.h"

namespace tqv {
namespace {

// T must be the component on the named template, otherwise the result is null. The position is set
// after parenting and with SetPosition, not as a local offset, which fits callers that pass a
// slot's own Position().
template <typename T>
T* MakeAt(const char* name, platform::Vector3 position, platform::Transform* anchor) {
    T* tooltip = InstantiateTemplate<T>(name, anchor);
    if (tooltip)
        tooltip->transform().SetPosition(position);
    return tooltip;
}

}  // namespace

SinglePlayCurrencyTooltip* RewardTooltips::ShowTooltip(const std::string& name, const std::string& desc,
                                                       platform::Vector3 position,
                                                       platform::Transform* anchor) {
    auto* tooltip = MakeAt<SinglePlayCurrencyTooltip>("SinglePlayCurrencyTooltip", position, anchor);
    if (tooltip)
        tooltip->Build(name, desc);
    return tooltip;
}

UIValuableDropTooltip* RewardTooltips::ShowValuableDropTooltip(const ValuableDropData& drop,
                                                               platform::Vector3 position,
                                                               platform::Transform* anchor) {
    auto* tooltip = MakeAt<UIValuableDropTooltip>("UIValuableDropTooltip", position, anchor);
    if (tooltip)
        tooltip->Build(drop);
    return tooltip;
}

UIBoxRewardTooltip* RewardTooltips::ShowBoxRewardTooltip(const std::vector<const RewardData*>& rewards,
                                                         platform::Vector3 position,
                                                         platform::Transform* anchor) {
    auto* tooltip = MakeAt<UIBoxRewardTooltip>("UIBoxRewardTooltip", position, anchor);
    if (tooltip)
        tooltip->Build(rewards);
    return tooltip;
}

UIBoxRewardTooltip* RewardTooltips::ShowBoxRewardTooltip(int rewardGroupId, platform::Vector3 position,
                                                         platform::Transform* anchor) {
    // Without loaded tables the list is empty too, so that case ends in the same log line and null
    // result as an unknown group.
    const DataManager* tables = DataManager::Instance();
    const std::vector<const RewardData*> rewards =
        tables ? tables->Reward().GetAllByGroupId(rewardGroupId) : std::vector<const RewardData*>{};
    if (rewards.empty()) {
        Log::Error("RewardTooltips: reward group " + std::to_string(rewardGroupId) + " has no rows");
        return nullptr;
    }
    // The vector argument selects the other overload, which makes and fills the tooltip.
    return ShowBoxRewardTooltip(rewards, position, anchor);
}

}  // namespace tqv
