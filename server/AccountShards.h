#pragma once
// The account database split over several files, each with its own writer thread, so that the
// writes of different accounts commit in parallel instead of one after another. An account lives
// in one file with all its records and tokens; account ids are unique over all files. The first
// file is accounts.db, so a database from before the split is the first file and keeps working.
#include <atomic>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "AccountRecord.h"
#include "DatabasePool.h"
#include "WriteBatcher.h"

namespace tqv::server {

class AccountShards {
public:
    static constexpr int kCount = 16;

    struct Found {
        AccountRecord account;
        int shard = 0;
    };

    // Opens and migrates every file. Throws SqlError.
    explicit AccountShards(const std::filesystem::path& dataDir);

    static std::filesystem::path FileOf(const std::filesystem::path& dataDir, int shard);
    // Records, gear and the like made in the shard take ids above this (Database::IdBase); the
    // first shard's start at 1, as they did in a single file.
    static std::int64_t IdBaseOf(int shard) { return static_cast<std::int64_t>(shard) << 40; }

    DatabasePool& Pool(int shard) { return *shards_[static_cast<std::size_t>(shard)].pool; }
    WriteBatcher& Writes(int shard) { return *shards_[static_cast<std::size_t>(shard)].writes; }

    // The shard the next new account is made in: each in turn, so a burst of new accounts
    // spreads over every writer.
    int NextForNewAccount();
    // An id no account of any shard has.
    std::int64_t TakeAccountId() { return nextAccountId_.fetch_add(1); }
    // The id TakeAccountId gives next, and setting it back (after work that was rolled back).
    std::int64_t NextAccountId() const { return nextAccountId_.load(); }
    void RewindAccountIds(std::int64_t next) { nextAccountId_ = next; }

    // A login's accounts of its sign-in and of its device, as committed in any shard.
    struct SignInSearch {
        std::optional<Found> bySignIn;
        std::optional<Found> byDevice;
    };
    // Made on the request's thread before the login takes a writer, so that no writer waits for
    // the other shards. Throws SqlError.
    SignInSearch Search(std::string_view hashId, std::string_view uniqueId);

private:
    struct Shard {
        std::unique_ptr<DatabasePool> pool;
        std::unique_ptr<WriteBatcher> writes;
    };

    template <class Find>
    std::optional<Found> FindAnywhere(const Find& find);

    std::vector<Shard> shards_;
    std::atomic<std::int64_t> nextAccountId_{1};
    std::atomic<unsigned> nextShard_{0};
};

// A request meant for one shard reached the writer of another: it is run again on `shard`'s.
class OtherShard : public std::exception {
public:
    explicit OtherShard(int shard) : shard(shard) {}
    const char* what() const noexcept override { return "the account lives in another shard"; }

    int shard;
};

}  // namespace tqv::server
