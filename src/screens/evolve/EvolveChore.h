#pragma once
// Autoplay's evolve visit: opens the evolve page from the page bar, buys the step whose red dot
// shows (scrolling the list to find it), and goes back to the main page.
#include "screens/autoplay/AutoPlayChore.h"

namespace tqv {

class EvolveChore {
public:
    static constexpr int kOrder = 14;

    static AutoPlayChore Make();

private:
    enum class Phase { Open, Buy, Leave };

    static ChoreStatus Step();
    static ChoreStatus Buy();
    static ChoreStatus Leave();
    static Phase phase;
};

}  // namespace tqv
