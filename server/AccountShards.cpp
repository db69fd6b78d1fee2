#include "AccountShards.h"

#include <algorithm>
#include <string>

#include "AccountStore.h"

namespace tqv::server {
namespace {

// Connections each file opens with its pool; requests spread over the files.
constexpr int kOpenedAtStart = 128 / AccountShards::kCount;

std::int64_t LargestAccountId(Database& db) {
    SqlStatement& statement = db.Prepare("SELECT coalesce(max(id), 0) FROM accounts");
    statement.Step();
    const std::int64_t largest = statement.Int(0);
    statement.Reset();
    return largest;
}

}  // namespace

AccountShards::AccountShards(const std::filesystem::path& dataDir) {
    std::int64_t largest = 0;
    for (int i = 0; i < kCount; ++i) {
        Shard shard{std::make_unique<DatabasePool>(FileOf(dataDir, i), kOpenedAtStart, IdBaseOf(i)),
                    std::make_unique<WriteBatcher>()};
        largest = std::max(largest, LargestAccountId(*shard.pool->Acquire()));
        shards_.push_back(std::move(shard));
    }
    nextAccountId_ = largest + 1;
}

std::filesystem::path AccountShards::FileOf(const std::filesystem::path& dataDir, int shard) {
    return dataDir / (shard == 0 ? std::string("accounts.db") : "accounts-" + std::to_string(shard) + ".db");
}

int AccountShards::NextForNewAccount() {
    return static_cast<int>(nextShard_.fetch_add(1) % kCount);
}

template <class Find>
std::optional<AccountShards::Found> AccountShards::FindAnywhere(const Find& find) {
    for (int i = 0; i < kCount; ++i) {
        DatabasePool::Lease db = Pool(i).Acquire();
        if (std::optional<AccountRecord> account = find(AccountStore(*db)))
            return Found{std::move(*account), i};
    }
    return std::nullopt;
}

AccountShards::SignInSearch AccountShards::Search(std::string_view hashId, std::string_view uniqueId) {
    SignInSearch search;
    if (!hashId.empty())
        search.bySignIn = FindAnywhere([hashId](AccountStore store) { return store.FindByHashId(hashId); });
    if (!uniqueId.empty())
        search.byDevice =
            FindAnywhere([uniqueId](AccountStore store) { return store.FindByUniqueId(uniqueId); });
    return search;
}

}  // namespace tqv::server
