/*
 * Takes a request frame through decoding, token check, locking and the choice of a shard to its
 * handler, and turns the reply into a framed answer. Handle validates the path and the frame,
 * Answer settles who asks and where the request runs, and Run, RunOn, RunReading and RunWriting
 * carry it out. A Place and a leased connection travel down this chain, and an Outcome comes back
 * with the reply and the account. The order matters: the token names the account, the account
 * picks the lock, and the lock is held until the follow-up is done.
 */
#include "RequestRouter.h"

#include <chrono>
#include <exception>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "AccountProgressHandlers.h"
#include "AccountStore.h"
#include "BuddyHandlers.h"
#include "CheatHandlers.h"
#include "EnergyHandlers.h"
#include "EvolveHandlers.h"
#include "GachaHandlers.h"
#include "GearCheatHandlers.h"
#include "GearHandlers.h"
#include "LoginHandlers.h"
#include "QuestHandlers.h"
#include "ReplyFactory.h"
#include "ReplyPairing.h"
#include "RunHandlers.h"
#include "ServerLog.h"
#include "ShopCheatHandlers.h"
#include "ShopHandlers.h"
#include "TokenService.h"
#include "base/Base64.h"
#include "packets/PacketDeserializer.h"
#include "packets/PacketRegistry.h"
#include "packets/PacketSerializer.h"
#include "packets/ReplyPackets/LoginResult.h"
#include "packets/RequestPackets/Login.h"
#include "packets/RequestPackets/Ping.h"

namespace tqv::server {
namespace {

bool IsPublic(std::string_view requestName) {
    return requestName == "DataVersion" || requestName == "Login";
}

long long MillisecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start)
        .count();
}

RouterAnswer Rejected(std::string_view className, const std::string& reason,
                      std::chrono::steady_clock::time_point start) {
    ServerLog::Write("POST " + std::string(className) + " rejected: " + reason + " " +
                     std::to_string(MillisecondsSince(start)) + " ms");
    return {400, "text/plain", reason + "\n"};
}

}  // namespace

RequestRouter::RequestRouter(const ContentTree& content, AccountShards& shards, const ServerOptions& options,
                             ServerClock clock)
    : content_(content), shards_(shards), options_(options), clock_(std::move(clock)) {
    LoginHandlers::Register(handlers_);
    RunHandlers::Register(handlers_);
    EnergyHandlers::Register(handlers_);
    CheatHandlers::Register(handlers_);
    GachaHandlers::Register(handlers_);
    ShopHandlers::Register(handlers_);
    EvolveHandlers::Register(handlers_);
    ShopCheatHandlers::Register(handlers_);
    GearHandlers::Register(handlers_);
    BuddyHandlers::Register(handlers_);
    GearCheatHandlers::Register(handlers_);
    QuestHandlers::Register(handlers_);
    AccountProgressHandlers::Register(handlers_);
}

void RequestRouter::WarmUp() {
    // The warm-up logins draw real account ids although their rows are rolled back, so the next id
    // is remembered here and put back at the end.
    const std::int64_t nextAccountId = shards_.NextAccountId();
    {
        // Leaving this block joins the threads, so the ids are rewound only after the last warm-up
        // login has drawn one.
        std::vector<std::jthread> warming;
        for (int shard = 0; shard < AccountShards::kCount; ++shard) {
            warming.emplace_back([this, shard] {
                shards_.Pool(shard).ForEachConnection([&](Database& db) { WarmUpOn(db, shard); });
            });
        }
    }
    shards_.RewindAccountIds(nextAccountId);
}

void RequestRouter::WarmUpOn(Database& db, int shard) {
    static constexpr const char* kWarmUpSignIn = "server-warm-up";
    const HandlerTable::Handler* login = handlers_.Find("Login");
    const HandlerTable::Handler* ping = handlers_.Find("Ping");
    if (!login || !ping)
        return;
    const DateTime now = clock_();
    // An exception that left a jthread's function would end the process, so a failed warm-up is
    // caught and only logged.
    try {
        // Never committed: the destructor rolls everything back.
        SqlTransaction transaction(db);
        AccountStore(db).FindByHashId(kWarmUpSignIn);
        AccountStore(db).FindByUniqueId(kWarmUpSignIn);
        AccountShards::SignInSearch noAccount;
        RequestContext signIn(db, content_, options_, now, 0, shards_, shard);
        signIn.SetSignIns(&noAccount);
        RequestPackets::Login request;
        request.KeyAdd = true;
        request.HashId = kWarmUpSignIn;
        request.LoginType = LoginType::Normal;
        std::unique_ptr<ReplyPacket> reply = login->run(signIn, request);
        const std::int64_t accountId = signIn.AccountId();
        // Runs on the same connection inside the open transaction, because the new account is
        // uncommitted and other connections cannot see it.
        if (const auto& followUp = signIn.PendingFollowUp()) {
            RequestContext reading(db, content_, options_, now, accountId, shards_, shard);
            followUp(reading, *reply);
        }
        if (const auto* result = dynamic_cast<const ReplyPackets::LoginResult*>(reply.get());
            result && result->PlayerSpec)
            TokenService::Resolve(db, result->PlayerSpec->GameApiJwtToken, now);
        RequestContext pinging(db, content_, options_, now, accountId, shards_, shard);
        ping->run(pinging, RequestPackets::Ping{});
    } catch (const std::exception& failure) {
        ServerLog::Write("warm-up of shard " + std::to_string(shard) + " failed: " + failure.what());
    }
}

RouterAnswer RequestRouter::Handle(std::string_view className, std::span<const std::uint8_t> frame,
                                   std::string_view authorization) {
    const auto start = std::chrono::steady_clock::now();
    const PacketTypeInfo* request = PacketRegistry::FindByName(className);
    const PacketTypeInfo* reply = request ? ReplyPairing::ReplyOf(*request) : nullptr;
    // ReplyOf gives null for packets that are not requests, so a reply class named in the path
    // ends here like an unknown name.
    if (reply == nullptr) {
        return Rejected(className, "unknown request class", start);
    }
    DecodeResult<std::unique_ptr<RequestPacket>> decoded = PacketDeserializer::DeserializeRequest(frame);
    if (!decoded.Ok()) {
        return Rejected(className, "malformed frame: " + decoded.error, start);
    }
    // Compares addresses, as both sides are entries of the one registry: a Ping frame posted to
    // the Login path is refused here.
    if (PacketRegistry::Of(*decoded.value) != request) {
        return Rejected(className, "the frame holds " + std::string(decoded.value->Name()), start);
    }

    const Outcome outcome = Answer(*request, *reply, *decoded.value, authorization);
    const std::string account = outcome.accountId != 0 ? std::to_string(outcome.accountId) : "-";
    ServerLog::Write("POST " + std::string(className) + " account=" + account +
                     " code=" + ReplyCodeText(outcome.reply->ReplyCode) + " " +
                     std::to_string(MillisecondsSince(start)) + " ms");
    const Bytes framed = PacketSerializer::Serialize(*outcome.reply);
    if (framed.empty()) {
        ServerLog::Write("POST " + std::string(className) + ": the reply cannot be framed");
        return {500, "text/plain", "the reply cannot be framed"};
    }
    return {200, "text/plain", Base64::Encode(framed)};
}

RequestRouter::Outcome RequestRouter::Answer(const PacketTypeInfo& request, const PacketTypeInfo& reply,
                                             const RequestPacket& packet, std::string_view authorization) {
    // Comes before the token check, so a refused cheat costs no connection.
    if (request.IsCheat() && !options_.dev) {
        return {ReplyFactory::Create(reply, ReplyCode::FailedInvalid), 0};
    }
    // One clock reading serves the token check, the handler and its follow-up, so they agree on
    // the day and on expiry.
    Place place{clock_()};
    // The connection that resolved the token is handed on to Run; for public requests it stays
    // empty and RunOn acquires one.
    std::optional<DatabasePool::Lease> db;
    try {
        if (!IsPublic(request.name)) {
            const auto [token, shard] =
                ResolveToken(TokenService::FromAuthorization(authorization), place.now, db);
            if (token.code != ReplyCode::Success) {
                std::unique_ptr<ReplyPacket> refused = ReplyFactory::Create(reply, token.code);
                refused->Exit = true;
                return {std::move(refused), 0};
            }
            place.accountId = token.accountId;
            place.shard = shard;
        }
        const HandlerTable::Handler* handler = handlers_.Find(request.name);
        if (handler == nullptr) {
            return {ReplyFactory::Create(reply, ReplyCode::Failed), place.accountId};
        }
        // Both locals outlive the Run call below: the lock spans the handler, a possible rerun and
        // the follow-up, and place.signIns points into this frame.
        std::optional<AccountLocks::Guard> lock;
        AccountShards::SignInSearch signIns;
        if (place.accountId != 0) {
            lock.emplace(locks_, place.accountId);
        } else if (const auto* login = dynamic_cast<const RequestPackets::Login*>(&packet)) {
            // Two sign-ins whose hashes collide only wait for each other. An empty HashId takes no
            // lock, as all such logins would otherwise queue behind one another.
            if (!login->HashId.empty())
                lock.emplace(signIns_, static_cast<std::int64_t>(std::hash<std::string>{}(login->HashId)));
            // Under the sign-in's lock, so that no other login of it makes its account meanwhile.
            signIns = shards_.Search(login->HashId, login->UniqueId);
            place.signIns = &signIns;
            // An account found by sign-in wins over one found by device, and only a login that
            // matches neither is given a shard for a new account.
            place.shard = signIns.bySignIn   ? signIns.bySignIn->shard
                          : signIns.byDevice ? signIns.byDevice->shard
                                             : shards_.ShardForNewAccount(login->HashId);
        }
        return Run(*handler, packet, place, std::move(db));
    } catch (const std::exception& error) {
        ServerLog::Write("POST " + std::string(request.name) + " failed: " + error.what());
        return {ReplyFactory::Create(reply, ReplyCode::FailedServerError), place.accountId};
    }
}

std::pair<TokenService::Check, int> RequestRouter::ResolveToken(std::string_view token, DateTime now,
                                                                std::optional<DatabasePool::Lease>& db) {
    const int named = TokenService::ShardOf(token);
    const auto resolveOn = [&](int shard) {
        // Gives the old lease back before taking the next, so a request never waits for one pool
        // while holding a connection of another.
        db.reset();
        db.emplace(shards_.Pool(shard).Acquire());
        return TokenService::Resolve(**db, token, now);
    };
    // A shard number outside 0 to kCount - 1 goes straight to the search below instead of asking
    // for a pool that does not exist.
    if (named >= 0 && named < AccountShards::kCount) {
        const TokenService::Check check = resolveOn(named);
        // A nonzero account ends the search even when the code is not Success, so a token that is
        // found but refused keeps its own code, and `db` stays on its shard.
        if (check.accountId != 0)
            return {check, named};
    }
    // A token issued before the shards were split, or while there were fewer of them.
    for (int shard = 0; shard < AccountShards::kCount; ++shard) {
        if (shard == named)
            continue;
        const TokenService::Check check = resolveOn(shard);
        if (check.accountId != 0)
            return {check, shard};
    }
    db.reset();
    return {TokenService::Check{}, 0};
}

RequestRouter::Outcome RequestRouter::Run(const HandlerTable::Handler& handler, const RequestPacket& packet,
                                          Place place, std::optional<DatabasePool::Lease> db) {
    try {
        return RunOn(handler, packet, place, db);
    } catch (const OtherShard& other) {
        // The handler found its account elsewhere. Only this one move is made: an OtherShard from
        // the second run is not caught here.
        place.shard = other.shard;
    }
    // The lease belongs to the first shard, and RunOn acquires a new one only when `db` is empty.
    db.reset();
    return RunOn(handler, packet, place, db);
}

RequestRouter::Outcome RequestRouter::RunOn(const HandlerTable::Handler& handler, const RequestPacket& packet,
                                            const Place& place, std::optional<DatabasePool::Lease>& db) {
    if (!db)
        db.emplace(shards_.Pool(place.shard).Acquire());
    if (handler.access == HandlerTable::Access::ReadFirst) {
        try {
            // What this attempt built is dropped on WriteLockNeeded, so a ReadFirst handler must
            // be able to run twice for one request.
            return RunReading(handler, packet, **db, place);
        } catch (const WriteLockNeeded&) {
            // Nothing was written; the request starts over as a write.
        }
    }
    return RunWriting(handler, packet, **db, place);
}

RequestRouter::Outcome RequestRouter::RunReading(const HandlerTable::Handler& handler,
                                                 const RequestPacket& packet, Database& db,
                                                 const Place& place) {
    RequestContext context(db, content_, options_, place.now, place.accountId, shards_, place.shard);
    context.SetSignIns(place.signIns);
    Outcome outcome;
    {
        // The block ends this transaction before FollowUp opens its own on the same connection.
        SqlTransaction transaction(db, SqlTransaction::Lock::Read);
        outcome = {handler.run(context, packet), context.AccountId()};
        transaction.Commit();
    }
    if (!IsError(outcome.reply->ReplyCode)) {
        // Uses the outcome's account, not the place's, because a login chooses its account while
        // it runs.
        FollowUp(context.PendingFollowUp(), *outcome.reply, db, {place.now, outcome.accountId, place.shard});
        context.Progress().MergeInto(*outcome.reply);
    }
    return outcome;
}

RequestRouter::Outcome RequestRouter::RunWriting(const HandlerTable::Handler& handler,
                                                 const RequestPacket& packet, Database& db,
                                                 const Place& place) {
    Outcome outcome{nullptr, place.accountId};
    // Copied out of the context, which dies with the lambda, so that the follow-up and the merge
    // can wait until the write is done.
    ProgressRecords progress;
    RequestContext::FollowUp followUp;
    // Runs on the shard's writer connection, which only its batcher's thread uses.
    shards_.Writes(place.shard).Run(shards_.Pool(place.shard).Writer(), [&](Database& writer) {
        RequestContext context(writer, content_, options_, place.now, place.accountId, shards_, place.shard);
        context.SetSignIns(place.signIns);
        outcome.reply = handler.run(context, packet);
        outcome.accountId = context.AccountId();
        progress = context.Progress();
        followUp = context.PendingFollowUp();
        // False for an error reply, which makes the batch drop this request's changes.
        return !IsError(outcome.reply->ReplyCode);
    });
    if (!IsError(outcome.reply->ReplyCode)) {
        // Runs on the leased connection `db`, not on the writer, so a long follow-up does not hold
        // up the shard's other writes.
        FollowUp(followUp, *outcome.reply, db, {place.now, outcome.accountId, place.shard});
        progress.MergeInto(*outcome.reply);
    }
    return outcome;
}

void RequestRouter::FollowUp(const RequestContext::FollowUp& followUp, ReplyPacket& reply, Database& db,
                             Place place) {
    if (!followUp) {
        return;
    }
    try {
        SqlTransaction transaction(db, SqlTransaction::Lock::Read);
        RequestContext context(db, content_, options_, place.now, place.accountId, shards_, place.shard);
        // This may be the first of two runs over the same reply, so a follow-up that appends to
        // what is there could add it twice.
        followUp(context, reply);
        transaction.Commit();
        context.Progress().MergeInto(reply);
        return;
    } catch (const WriteLockNeeded&) {
        // It has something to write after all: it runs again, as a write.
    }
    shards_.Writes(place.shard).Run(shards_.Pool(place.shard).Writer(), [&](Database& writer) {
        RequestContext context(writer, content_, options_, place.now, place.accountId, shards_, place.shard);
        followUp(context, reply);
        context.Progress().MergeInto(reply);
        return true;
    });
}

}  // namespace tqv::server
