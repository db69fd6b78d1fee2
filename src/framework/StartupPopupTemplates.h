#pragma once
// Registers the templates of the start-up and login popups: "UIUpdatePopup", "UIPrivacyPopup",
// "UIAccountConnectPopup", "UILoginPopup" and "UIPasswordInput".
namespace tqv {

void RegisterStartupPopupTemplates();

}  // namespace tqv
