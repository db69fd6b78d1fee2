#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// Developer commands on the account: test mails, login days, chapters cleared, level and
// experience, and emptied balances.
class AccountCheatHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
