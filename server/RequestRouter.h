#pragma once
// POST /<RequestClass>: the raw request frame in, the base64 text of the reply frame out.
//
// Every request of the catalogue gets the reply class that belongs to it (ReplyPairing), with
// Success or a failure code:
// 1. the path names a request class and the body is a frame of that class, else HTTP 400;
// 2. developer commands are refused (FailedInvalid) unless the server runs with --dev;
// 3. everything but DataVersion and Login needs a live bearer token (FailedNoAccount when it is
//    missing or unknown, FailedExpired when it is old; such replies carry Exit, since only a new
//    login helps);
// 4. a request without rules yet is answered Failed;
// 5. otherwise its handler runs under the account's lock (a login under its sign-in's), on the
//    account's shard (the one its token names; a new login's turn of the shards), in a write
//    batch (WriteBatcher) where
//    its changes are kept only when the reply is no error, and a database failure answers
//    FailedServerError. Requests that usually only read (Ping) take no write lock unless they
//    have something to write; a handler's read-only follow-up (the login's reply) runs after the
//    commit, outside the write lock.
// One log line per request: class, account, reply code, milliseconds; never the token.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

#include "AccountLocks.h"
#include "AccountShards.h"
#include "ContentTree.h"
#include "HandlerTable.h"
#include "ServerClock.h"
#include "ServerOptions.h"
#include "TokenService.h"
#include "packets/PacketTypeInfo.h"

namespace tqv::server {

struct RouterAnswer {
    int status = 200;
    std::string contentType;
    std::string body;
};

class RequestRouter {
public:
    RequestRouter(const ContentTree& content, AccountShards& shards, const ServerOptions& options,
                  ServerClock clock);

    RouterAnswer Handle(std::string_view className, std::span<const std::uint8_t> frame,
                        std::string_view authorization);

    // Before serving: a new account's login, its token check and a ping on every connection of
    // every shard, each rolled back, so that the first burst of players finds the statements of
    // those requests prepared on whichever connection it gets. Nothing of it is kept.
    void WarmUp();

private:
    struct Outcome {
        std::unique_ptr<ReplyPacket> reply;
        std::int64_t accountId = 0;
    };

    // Where a request runs: its time, its account (0 before a login) and the account's shard.
    struct Place {
        DateTime now;
        std::int64_t accountId = 0;
        int shard = 0;
        // A login's search for its accounts.
        const AccountShards::SignInSearch* signIns = nullptr;
    };

    void WarmUpOn(Database& db, int shard);
    Outcome Answer(const PacketTypeInfo& request, const PacketTypeInfo& reply, const RequestPacket& packet,
                   std::string_view authorization);
    // The token's check and the shard that keeps it (first the one it names, then every other),
    // with `db` holding a connection to that shard.
    std::pair<TokenService::Check, int> ResolveToken(std::string_view token, DateTime now,
                                                     std::optional<DatabasePool::Lease>& db);
    // On a connection to the place's shard, `db` when it holds one; runs again on another shard when
    // the handler finds its account there.
    Outcome Run(const HandlerTable::Handler& handler, const RequestPacket& packet, Place place,
                std::optional<DatabasePool::Lease> db);
    Outcome RunOn(const HandlerTable::Handler& handler, const RequestPacket& packet, const Place& place,
                  std::optional<DatabasePool::Lease>& db);
    // In a read transaction; throws WriteLockNeeded as soon as the handler would write.
    Outcome RunReading(const HandlerTable::Handler& handler, const RequestPacket& packet, Database& db,
                       const Place& place);
    // In the next write batch of the shard.
    Outcome RunWriting(const HandlerTable::Handler& handler, const RequestPacket& packet, Database& db,
                       const Place& place);
    // The handler's read-only follow-up, after its writes are committed.
    void FollowUp(const RequestContext::FollowUp& followUp, ReplyPacket& reply, Database& db, Place place);

    const ContentTree& content_;
    AccountShards& shards_;
    const ServerOptions& options_;
    ServerClock clock_;
    HandlerTable handlers_;
    AccountLocks locks_;
    // Logins of one sign-in, by a hash of it, so that two of them never both make its account.
    AccountLocks signIns_;
};

}  // namespace tqv::server
