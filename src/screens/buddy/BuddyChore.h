#pragma once
// Autoplay's buddy chore: from the gear page's buddy list, unlock a buddy the diamonds pay for and
// equip an owned one while a buddy slot is free, as a player would, then back to the main page.
#include "screens/autoplay/AutoPlayChore.h"

namespace tqv {

class BuddyChore {
public:
    static constexpr int kOrder = 24;
    // Frames a screen or a reply is waited for before the chore gives up.
    static constexpr int kWaitFrames = 120;

    static AutoPlayChore Make();
    static void Begin();
    static ChoreStatus Step();
};

}  // namespace tqv
