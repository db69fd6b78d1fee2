#pragma once
// Autoplay's patrol visit: opens the patrol popup from the lobby, collects what the patrol has
// gathered when there is anything, dismisses the result and closes the popup.
#include "screens/autoplay/AutoPlayChore.h"
#include "screens/autoplay/ScreenEntry.h"

namespace tqv {

class PatrolChore {
public:
    static constexpr int kOrder = 13;

    static AutoPlayChore Make();

private:
    enum class Phase { Collect, Result };

    static void Begin();
    static ChoreStatus Step();
    // Opens the popup, then collects on the step it shows.
    static ChoreStatus Collect();
    static ChoreStatus Result();
    static Phase phase;
    static ScreenEntry popup;
};

}  // namespace tqv
