#pragma once
// The reply handlers of the patrol: the check, the collection and the two immediate patrols.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class PatrolReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
