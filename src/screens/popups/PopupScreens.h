#pragma once
// Templates and links of the account bar, the settings, new-content, level-up and challenge popups.
namespace tqv {

void RegisterPopupScreens();

}  // namespace tqv
