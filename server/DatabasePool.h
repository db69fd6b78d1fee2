#pragma once
// Connections to the account database, lent to one request at a time. Some are opened with the
// pool; a new one is opened when every one is lent out, so the pool grows to the number of requests
// served at once.
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Database.h"
#include "WalCheckpointer.h"

namespace tqv::server {

class DatabasePool {
public:
    class Lease {
    public:
        Lease(DatabasePool& pool, std::unique_ptr<Database> db) : pool_(&pool), db_(std::move(db)) {}
        ~Lease();
        Lease(Lease&& other) noexcept = default;
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;

        Database& operator*() const { return *db_; }
        Database* operator->() const { return db_.get(); }

    private:
        DatabasePool* pool_;
        std::unique_ptr<Database> db_;
    };

    // Opens the first connection, migrates the schema to the newest version, and opens `idle` more
    // so that a burst of clients does not wait for new ones. Throws SqlError.
    DatabasePool(std::filesystem::path file, int idle, std::int64_t idBase = 0);

    // Throws SqlError when a new connection cannot be opened.
    Lease Acquire();
    // The writer, then every idle connection, one after another; while nothing is lent out.
    void ForEachConnection(const std::function<void(Database&)>& visit);
    // The connection write batches run on. One connection for every write keeps its statements
    // prepared and its page cache valid between batches (no other connection writes).
    Database& Writer() { return *writer_; }

private:
    void Return(std::unique_ptr<Database> db);

    std::unique_ptr<Database> Open();

    std::filesystem::path file_;
    std::int64_t idBase_;
    std::unique_ptr<Database> writer_;
    std::unique_ptr<WalCheckpointer> checkpointer_;
    std::mutex writers_;
    std::mutex mutex_;
    std::vector<std::unique_ptr<Database>> idle_;
};

}  // namespace tqv::server
