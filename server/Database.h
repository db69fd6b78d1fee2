#pragma once
// One SQLite connection to the account database, used by one request at a time. Statements are
// prepared once per connection and kept.
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "SqlStatement.h"

struct sqlite3;

namespace tqv::server {

class Database {
public:
    // Opens (creating when missing) with write-ahead logging and a generous busy wait, so
    // concurrent requests queue for the write lock instead of failing. Connections of one process
    // share `writers`, so they queue for the write lock on it and are woken when it frees, instead
    // of polling in SQLite's busy wait. Throws SqlError.
    // Rows a connection adds take ids above `idBase`, so that the files of several shards never
    // give out the same id.
    explicit Database(const std::filesystem::path& file, std::mutex* writers = nullptr,
                      std::int64_t idBase = 0);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs fixed SQL without parameters (schema, pragmas; several statements allowed). Throws
    // SqlError.
    void Execute(const char* sql);
    // Runs one fixed statement without parameters that is run again and again (transactions,
    // savepoints), prepared once like Prepare's. Throws SqlError.
    void Run(std::string_view sql);
    // The statement for this SQL, reset and ready to bind. Throws SqlError, and WriteLockNeeded
    // for a writing statement inside a read transaction.
    SqlStatement& Prepare(std::string_view sql);
    std::int64_t LastInsertRowId() const;
    std::int64_t IdBase() const { return idBase_; }

private:
    friend class SqlTransaction;

    sqlite3* db_ = nullptr;
    std::mutex* writers_;
    std::int64_t idBase_;
    // Looked up by the SQL's text without copying it into a string first.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, std::unique_ptr<SqlStatement>, TextHash, std::equal_to<>> statements_;
    bool inReadTransaction_ = false;
};

// A read transaction was asked to write. Upgrading its read lock could fail with "database is
// locked" once another connection has written, so the work is redone under the write lock.
class WriteLockNeeded : public std::exception {
public:
    const char* what() const noexcept override { return "a read transaction needs to write"; }
};

// A write transaction (BEGIN IMMEDIATE) takes the write lock at once, so it never has to upgrade
// a read lock. A read transaction (BEGIN DEFERRED) takes no write lock and refuses writes.
class SqlTransaction {
public:
    enum class Lock { Write, Read };

    explicit SqlTransaction(Database& db, Lock lock = Lock::Write);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void Commit();

private:
    Database& db_;
    std::unique_lock<std::mutex> writing_;
    bool open_ = true;
};

}  // namespace tqv::server
