#pragma once
// Leaving the game: the question "UILeave_Desc" in the decision popup, whose yes quits the
// application. The lobby's back key asks it, and so does closing the window.
namespace tqv {

class LeaveQuestion {
public:
    // Builds and opens the question; false when it cannot be shown (no UI manager yet, or no
    // decision popup).
    static bool Ask();
    // Closing the window: the question, or quitting at once when it cannot be shown or the
    // decision popup is already open (the window closed twice).
    static void OnWindowClose();
};

}  // namespace tqv
