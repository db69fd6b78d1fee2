#pragma once
// Bearer tokens: 64 hex digits, valid for a day; the first names the database shard that keeps
// the token, the other 252 bits are random. Only their SHA-256 digest is stored, so the database
// never holds a usable token; tokens are never logged.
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

    // A new token for the account, kept in `db`, the shard (0 to 15) it names; tokens past their
    // expiry are dropped on the way. Throws SqlError.
    static IssuedToken Issue(Database& db, std::int64_t accountId, DateTime now, int shard);
    // The shard a token names; -1 for a token that names none.
    static int ShardOf(std::string_view token);
    // Throws SqlError.
    static Check Resolve(Database& db, std::string_view token, DateTime now);
};

}  // namespace tqv::server
