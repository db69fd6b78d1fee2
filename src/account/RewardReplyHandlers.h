#pragma once
// The reply handlers of claimed rewards: attendance, mail, chapter first-clear goals, the
// account-level product's tracks and the period products' daily rewards.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class RewardReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
