/*
 * Issues bearer tokens and resolves them to accounts. Issue and Resolve pass the token through the
 * same digest, which is the key of the tokens table, so a lookup never needs the stored token
 * itself. The first digit leads to the shard whose database must be given to Resolve.
 */
#include "TokenService.h"

#include <openssl/evp.h>

#include <array>
#include <stdexcept>

#include "base/SecureRandom.h"

namespace tqv::server {
namespace {

constexpr std::size_t kTokenBytes = 32;
constexpr std::string_view kBearerPrefix = "Bearer ";

// Returns the 32 bytes that SHA-256 writes, not the whole buffer, which has room for the longest
// digest.
Bytes DigestOf(std::string_view token) {
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(token.data(), token.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1) {
        throw std::runtime_error("the crypto library refused SHA-256");
    }
    return Bytes(digest.begin(), digest.begin() + length);
}

}  // namespace

// The prefix must match exactly, including case and its one space; trailing spaces are dropped.
// The result points into the header and lives no longer than it.
std::string_view TokenService::FromAuthorization(std::string_view header) {
    if (!header.starts_with(kBearerPrefix)) {
        return {};
    }
    header.remove_prefix(kBearerPrefix.size());
    while (!header.empty() && header.back() == ' ') {
        header.remove_suffix(1);
    }
    return header;
}

TokenService::IssuedToken TokenService::Issue(Database& db, std::int64_t accountId, DateTime now, int shard) {
    // Expired rows are removed with each new token, so the table needs no clean-up job of its own.
    SqlStatement& sweep = db.Prepare("DELETE FROM tokens WHERE expires_at <= ?1");
    sweep.BindInt(1, now.Ticks());
    sweep.Run();

    IssuedToken issued{SecureRandom::Hex(kTokenBytes), now + kLifetime};
    // Shard 11 makes the first digit 'b'. This must happen before the digest is taken, or the
    // stored hash would not match the token handed out.
    issued.token.front() = "0123456789abcdef"[shard & 0xf];
    SqlStatement& insert =
        db.Prepare("INSERT INTO tokens (token_hash, account_id, expires_at) VALUES (?1, ?2, ?3)");
    insert.BindBlob(1, DigestOf(issued.token)).BindInt(2, accountId).BindInt(3, issued.expiresAt.Ticks());
    insert.Run();
    return issued;
}

// The reverse of the digit set by Issue: 'b' gives 11. Upper-case digits are not issued and give
// -1.
int TokenService::ShardOf(std::string_view token) {
    if (token.empty())
        return -1;
    const char digit = token.front();
    if (digit >= '0' && digit <= '9')
        return digit - '0';
    if (digit >= 'a' && digit <= 'f')
        return digit - 'a' + 10;
    return -1;
}

TokenService::Check TokenService::Resolve(Database& db, std::string_view token, DateTime now) {
    if (token.empty()) {
        return {};
    }
    SqlStatement& select = db.Prepare("SELECT account_id, expires_at FROM tokens WHERE token_hash = ?1");
    select.BindBlob(1, DigestOf(token));
    if (!select.Step()) {
        return {};
    }
    Check check{ReplyCode::Success, select.Int(0)};
    const DateTime expiresAt = DateTime::FromTicks(select.Int(1));
    // Ends the read as soon as both columns are copied, so the statement does not keep its read
    // open.
    select.Reset();
    // A token is already expired at its exact expiry time, the same limit as in the sweep of
    // Issue. The account id stays filled in, so callers must look at the code.
    if (expiresAt <= now) {
        check.code = ReplyCode::FailedExpired;
    }
    return check;
}

}  // namespace tqv::server
