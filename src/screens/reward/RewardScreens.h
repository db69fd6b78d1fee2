#pragma once
// Templates and links of the reward result popup, the reward fly slot and its overlay.
namespace tqv {

void RegisterRewardScreens();

}  // namespace tqv
