#pragma once
// The reply handlers of the account's name and energy and of a single-play run: its start, its end
// with the result screen, and the revival paid with stones.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class RunReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
