#pragma once
// The gear chore of autoplay: opens the gear page from the page bar, equips the gear each part
// recommends, levels up the worn weapon when its mark says the purse pays, and goes back to main.
#include "screens/autoplay/AutoPlayChore.h"

namespace tqv {

class GearChore {
public:
    static void Begin();
    static ChoreStatus Step();
};

}  // namespace tqv
