#pragma once
// What a request handler works with: the request's database connection inside its transaction
// (to the shard of the account), the tables, the server's options, the one time reading of the
// request and the account.
#include <cstdint>
#include <functional>

#include "AccountRecord.h"
#include "AccountShards.h"
#include "ContentTree.h"
#include "Database.h"
#include "ProgressRecords.h"
#include "ServerOptions.h"
#include "data/DataManager.h"
#include "packets/DateTime.h"

namespace tqv::server {

class RequestContext {
public:
    RequestContext(Database& db, const ContentTree& content, const ServerOptions& options, DateTime now,
                   std::int64_t accountId, AccountShards& shards, int shard)
        : db_(db),
          content_(content),
          options_(options),
          now_(now),
          accountId_(accountId),
          shards_(shards),
          shard_(shard) {}

    Database& Db() const { return db_; }
    const ContentTree& Content() const { return content_; }
    const DataManager& Tables() const { return content_.Tables(); }
    const ServerOptions& Options() const { return options_; }
    DateTime Now() const { return now_; }
    // Every shard, for what a handler looks up across accounts; Db() is the connection to Shard().
    AccountShards& Shards() const { return shards_; }
    int Shard() const { return shard_; }
    // A login's search of every shard for its accounts, made before it ran; null for other requests.
    const AccountShards::SignInSearch* SignIns() const { return signIns_; }
    void SetSignIns(const AccountShards::SignInSearch* signIns) { signIns_ = signIns; }

    // The signed-in account; 0 before a login has chosen one.
    std::int64_t AccountId() const { return accountId_; }
    void SetAccountId(std::int64_t accountId) { accountId_ = accountId; }

    // The signed-in account with today counted (AccountDay::Roll). Throws SqlError.
    AccountRecord LoadAccount() const;
    // The signed-in account as stored, today not counted yet. Throws SqlError.
    AccountRecord LoadStoredAccount() const;
    // Throws SqlError.
    void SaveAccount(const AccountRecord& account) const;

    // What the request changed of quests, achievements, flags and modules; sent with its reply.
    ProgressRecords& Progress() { return progress_; }

    // Work that only reads, to fill the reply once the request's writes are committed: it runs in
    // a read transaction of its own, in parallel with other requests' writes (a large reply is
    // built outside the write lock). Should it turn out to write, it runs again as a write.
    using FollowUp = std::function<void(RequestContext&, ReplyPacket&)>;
    void ThenRead(FollowUp followUp) { followUp_ = std::move(followUp); }
    const FollowUp& PendingFollowUp() const { return followUp_; }

private:
    Database& db_;
    const ContentTree& content_;
    const ServerOptions& options_;
    DateTime now_;
    std::int64_t accountId_;
    AccountShards& shards_;
    int shard_;
    const AccountShards::SignInSearch* signIns_ = nullptr;
    ProgressRecords progress_;
    FollowUp followUp_;
};

}  // namespace tqv::server
