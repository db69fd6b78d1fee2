#pragma once
#include "AccountRecord.h"
#include "RequestContext.h"
#include "TokenService.h"
#include "packets/ReplyPackets/LoginResult.h"

namespace tqv::server {

// The whole account as the login reply carries it, with the new token and the server's time.
class LoginReply {
public:
    // Throws SqlError.
    static ReplyPackets::LoginResult Build(const RequestContext& context, const AccountRecord& account,
                                           const TokenService::IssuedToken& token);
};

}  // namespace tqv::server
