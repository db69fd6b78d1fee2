#pragma once
// The autoplay chore "mail": opens the mailbox from the lobby, reads and claims every mail that
// has rewards, closes the reward results and the mailbox.
#include "screens/autoplay/AutoPlayChore.h"

namespace tqv {

class MailChore {
public:
    static constexpr int kOrder = 15;
    static constexpr int kWaitFrames = 120;

    static AutoPlayChore Make();
};

}  // namespace tqv
