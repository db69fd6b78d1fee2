#pragma once
// The reply handlers of the sign-in: the login with its terms consent and account choice, the
// access token, the ping, the data version, and the replies whose callers act on them alone (the
// tutorial step and the account-level reward).
#include "account/ReplyHandlerTable.h"

namespace tqv {

class LoginReplyHandlers {
public:
    static void Register(ReplyHandlerTable& table);
};

}  // namespace tqv
