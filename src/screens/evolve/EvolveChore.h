#pragma once
// Autoplay's evolve visit: opens the evolve page from the page bar, buys the step whose red dot
// shows (scrolling the list to find it), and goes back to the main page.
#include "screens/autoplay/AutoPlayChore.h"
#include "screens/autoplay/ScreenEntry.h"

namespace tqv {

class EvolveChore {
public:
    static constexpr int kOrder = 14;

    static AutoPlayChore Make();

private:
    enum class Phase { Enter, Leave };

    static void Begin();
    static ChoreStatus Step();
    // Enters the page, then buys the marked step on the step the page shows.
    static ChoreStatus Enter();
    static Phase phase;
    static ScreenEntry page;
};

}  // namespace tqv
