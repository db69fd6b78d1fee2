#pragma once
// The reply handlers of the daily shop and the patrol-gold shop.
#include "account/ReplyHandlerTable.h"

namespace tqv {

class ShopReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
