/*
 * Fills the tooltip with one reward slot copy per reward, in list order.
 */
#include "screens/common/UIBoxRewardTooltip.h"

#include "platform/GameObject.h"
#include "screens/common/TemplateCopy.h"
#include "screens/common/UIRewardSlot.h"

namespace tqv {

void UIBoxRewardTooltip::Build(const std::vector<const RewardData*>& rewardDatas) {
    for (const RewardData* reward : rewardDatas) {
        if (!reward)
            continue;
        // A null reward is skipped, but a failed copy ends the loop, as every slot comes from this
        // same template.
        auto* slot = InstantiateTemplate<UIRewardSlot>("UIRewardSlot", slotContainer);
        if (!slot)
            return;
        slot->transform().SetLocalScale(platform::Vector3::One());
        slot->Build(reward->DataType, reward->DataKey, reward->Amount, false);
    }
}

}  // namespace tqv
