#pragma once
// Autoplay's patrol visit: opens the patrol popup from the lobby, collects what the patrol has
// gathered when there is anything, dismisses the result and closes the popup.
#include "screens/autoplay/AutoPlayChore.h"

namespace tqv {

class PatrolChore {
public:
    static constexpr int kOrder = 13;

    static AutoPlayChore Make();

private:
    enum class Phase { Open, Collect, Result };

    static ChoreStatus Step();
    static ChoreStatus Collect();
    static ChoreStatus Result();
    static Phase phase;
};

}  // namespace tqv
