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
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "AccountRecord.h"
#include "DatabasePool.h"
#include "WriteBatcher.h"

namespace tqv::server {

class AccountShards {
    struct StringHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };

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

    // The shard a new account is made in: that of its sign-in (SignInShard), or each in turn for
    // one without, so a burst of new accounts spreads over every writer.
    int ShardForNewAccount(std::string_view hashId);
    // Where an account of that sign-in is made, so that a login finds it with one read.
    static int SignInShard(std::string_view hashId);
    // An account bound to the sign-in after it was made lives in its own shard: later logins of
    // the sign-in search every shard for it.
    void NoteSignInBound(std::string_view hashId, int shard);
    // An id no account of any shard has.
    std::int64_t TakeAccountId() { return nextAccountId_.fetch_add(1); }
    // The id TakeAccountId gives next, and setting it back (after work that was rolled back).
    std::int64_t NextAccountId() const { return nextAccountId_.load(); }
    void RewindAccountIds(std::int64_t next) { nextAccountId_ = next; }

    // A login's accounts of its sign-in and of its device, as committed in any shard. The sign-in's
    // is read in its own shard only, unless it was bound elsewhere; the device's is the sign-in's
    // account when that one is the device's, else searched in every shard.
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
    template <class Find>
    std::optional<Found> FindIn(int shard, const Find& find);
    bool IsBoundElsewhere(std::string_view hashId);

    std::vector<Shard> shards_;
    std::atomic<std::int64_t> nextAccountId_{1};
    std::atomic<unsigned> nextShard_{0};
    // Sign-ins whose account lives outside their SignInShard: made before sign-ins chose their
    // shard, or bound to a device's account since.
    std::mutex boundElsewhereMutex_;
    std::unordered_set<std::string, StringHash, std::equal_to<>> boundElsewhere_;
};

// A request meant for one shard reached the writer of another: it is run again on `shard`'s.
class OtherShard : public std::exception {
public:
    explicit OtherShard(int shard) : shard(shard) {}
    const char* what() const noexcept override { return "the account lives in another shard"; }

    int shard;
};

}  // namespace tqv::server
