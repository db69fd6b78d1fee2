#pragma once
// The reply handlers of the buddies: unlock, levels and break-through, the buddy places and the
// worn buddy skin.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class BuddyReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
