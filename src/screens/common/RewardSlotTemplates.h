#pragma once
// The templates of the reward slots and their tooltips: "UIRewardSlot", "UIIngameResultRewardSlot",
// "SinglePlayCurrencyTooltip", "UIValuableDropTooltip" and "UIBoxRewardTooltip".
namespace tqv {

void RegisterRewardSlotTemplates();

}  // namespace tqv
