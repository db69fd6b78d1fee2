#pragma once
// The steps the shop's autoplay chores share: opening the shop page from the page bar and going
// back to the main page, by the buttons a player presses.
namespace tqv::shop {

// Frames a chore waits for a screen or a reply before it gives that step up.
inline constexpr int kChoreWaitFrames = 300;

inline constexpr const char* kShopPage = "UISinglePlayShopPage";

// Presses the page bar's shop button; false when it cannot be pressed.
bool OpenShopPage();
// Presses the page bar's main button.
void BackToMain();

}  // namespace tqv::shop
