/*
 * Opens the account files at startup and decides which of them a sign-in, a new account or a
 * login's search goes to. The constructor reads every file once to learn the highest account id
 * and which sign-ins sit outside the shard their hash names. Search then reads one file for an
 * ordinary sign-in and goes through all of them only for those noted exceptions or for a device.
 * NoteSignInBound keeps the exceptions current while the server runs, under the same mutex as the
 * lookups.
 */
#include "AccountShards.h"

#include <algorithm>
#include <string>

#include "AccountStore.h"
#include "base/NameHash.h"

namespace tqv::server {
namespace {

// Connections each file opens with its pool; requests spread over the files.
constexpr int kOpenedAtStart = 128 / AccountShards::kCount;

std::int64_t LargestAccountId(Database& db) {
    // An aggregate without GROUP BY gives one row even for an empty table, where coalesce turns
    // NULL into 0, so the result of Step needs no check.
    SqlStatement& statement = db.Prepare("SELECT coalesce(max(id), 0) FROM accounts");
    statement.Step();
    const std::int64_t largest = statement.Int(0);
    statement.Reset();
    return largest;
}

// The sign-ins of the file's accounts.
std::vector<std::string> SignInsOf(Database& db) {
    SqlStatement& statement =
        db.Prepare("SELECT hash_id FROM accounts WHERE hash_id IS NOT NULL AND hash_id <> ''");
    std::vector<std::string> hashIds;
    while (statement.Step())
        hashIds.push_back(statement.Text(0));
    statement.Reset();
    return hashIds;
}

}  // namespace

AccountShards::AccountShards(const std::filesystem::path& dataDir) {
    std::int64_t largest = 0;
    for (int i = 0; i < kCount; ++i) {
        Shard shard{std::make_unique<DatabasePool>(FileOf(dataDir, i), kOpenedAtStart, IdBaseOf(i)),
                    std::make_unique<WriteBatcher>()};
        {
            // The inner block gives the lease back before the shard moves into the list.
            DatabasePool::Lease db = shard.pool->Acquire();
            largest = std::max(largest, LargestAccountId(*db));
            for (const std::string& hashId : SignInsOf(*db)) {
                if (SignInShard(hashId) != i)
                    boundElsewhere_.insert(hashId);
            }
        }
        shards_.push_back(std::move(shard));
    }
    // Ids are unique over all files, so the counter starts above the largest of any: 1 when all
    // are empty, 58 when the highest is 57.
    nextAccountId_ = largest + 1;
}

std::filesystem::path AccountShards::FileOf(const std::filesystem::path& dataDir, int shard) {
    return dataDir / (shard == 0 ? std::string("accounts.db") : "accounts-" + std::to_string(shard) + ".db");
}

int AccountShards::ShardForNewAccount(std::string_view hashId) {
    if (!hashId.empty())
        return SignInShard(hashId);
    // The unsigned counter wraps at a multiple of kCount, so the turn order survives the overflow.
    return static_cast<int>(nextShard_.fetch_add(1) % kCount);
}

int AccountShards::SignInShard(std::string_view hashId) {
    return static_cast<int>(base::NameHash(hashId) % kCount);
}

void AccountShards::NoteSignInBound(std::string_view hashId, int shard) {
    // A sign-in in its own shard is found by the single read, so only the others cost an entry and
    // later a search of every file.
    if (hashId.empty() || SignInShard(hashId) == shard)
        return;
    std::lock_guard lock(boundElsewhereMutex_);
    boundElsewhere_.emplace(hashId);
}

bool AccountShards::IsBoundElsewhere(std::string_view hashId) {
    std::lock_guard lock(boundElsewhereMutex_);
    return boundElsewhere_.find(hashId) != boundElsewhere_.end();
}

// Tries the shards in order and stops at the first match, holding one lease at a time. The store
// given to `find` is only valid during that call.
template <class Find>
std::optional<AccountShards::Found> AccountShards::FindAnywhere(const Find& find) {
    for (int i = 0; i < kCount; ++i) {
        DatabasePool::Lease db = Pool(i).Acquire();
        if (std::optional<AccountRecord> account = find(AccountStore(*db)))
            return Found{std::move(*account), i};
    }
    return std::nullopt;
}

template <class Find>
std::optional<AccountShards::Found> AccountShards::FindIn(int shard, const Find& find) {
    DatabasePool::Lease db = Pool(shard).Acquire();
    if (std::optional<AccountRecord> account = find(AccountStore(*db)))
        return Found{std::move(*account), shard};
    return std::nullopt;
}

AccountShards::SignInSearch AccountShards::Search(std::string_view hashId, std::string_view uniqueId) {
    SignInSearch search;
    if (!hashId.empty()) {
        const auto bySignIn = [hashId](AccountStore store) { return store.FindByHashId(hashId); };
        search.bySignIn =
            IsBoundElsewhere(hashId) ? FindAnywhere(bySignIn) : FindIn(SignInShard(hashId), bySignIn);
    }
    if (!uniqueId.empty()) {
        if (search.bySignIn && search.bySignIn->account.uniqueId == uniqueId)
            search.byDevice = search.bySignIn;
        else
            search.byDevice =
                FindAnywhere([uniqueId](AccountStore store) { return store.FindByUniqueId(uniqueId); });
    }
    return search;
}

}  // namespace tqv::server
