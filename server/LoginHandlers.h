#pragma once
#include "HandlerTable.h"

namespace tqv::server {

// The data version, the login with its choice between two accounts, the terms, the token refresh
// and the ping.
class LoginHandlers {
public:
    static void Register(HandlerTable& table);
};

}  // namespace tqv::server
