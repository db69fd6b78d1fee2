#pragma once
// Bearer tokens: 256 random bits as hex, valid for a day. Only their SHA-256 digest is stored,
// so the database never holds a usable token; tokens are never logged.
#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

#include "Database.h"
#include "packets/DateTime.h"
#include "packets/ReplyCode.h"

namespace tqv::server {

class TokenService {
public:
    static constexpr std::chrono::hours kLifetime{24};

    struct IssuedToken {
        std::string token;
        DateTime expiresAt;
    };

    struct Check {
        // Success, FailedNoAccount for a missing or unknown token, FailedExpired for an old one.
        ReplyCode code = ReplyCode::FailedNoAccount;
        std::int64_t accountId = 0;
    };

    // The token of an "Authorization: Bearer <token>" header; empty when there is none.
    static std::string_view FromAuthorization(std::string_view header);

    // A new token for the account; tokens past their expiry are dropped on the way. Throws SqlError.
    static IssuedToken Issue(Database& db, std::int64_t accountId, DateTime now);
    // Throws SqlError.
    static Check Resolve(Database& db, std::string_view token, DateTime now);
};

}  // namespace tqv::server
