#pragma once
// The reply handlers of the gacha draws: paid with a currency, with a key, or free.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class GachaReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
