#pragma once
// The lobby's page bar as the chores press it: the buttons of its pages and the way back to the
// main page.
#include "screens/autoplay/AutoPlayChore.h"

namespace tqv::pagebar {

inline constexpr const char* kMainButton = "UISinglePlayLobbyButtons/btnMain";
inline constexpr const char* kGearButton = "UISinglePlayLobbyButtons/btnGear";

// Presses the main page's button; the chore that leaves this way is done.
ChoreStatus BackToMain();

}  // namespace tqv::pagebar
