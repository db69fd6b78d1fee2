#pragma once
// The reply handlers of the developer commands: each applies the change the server confirmed to
// the client's copy of the account, so that the screens show it at once. They are the first
// entries of the reply table.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class CheatReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
