#pragma once
// One SQLite connection to the account database, used by one request at a time. Statements are
// prepared once per connection and kept.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "SqlStatement.h"

struct sqlite3;

namespace tqv::server {

class Database {
public:
    // Opens (creating when missing) with write-ahead logging and a generous busy wait, so
    // concurrent requests queue for the write lock instead of failing. Throws SqlError.
    explicit Database(const std::filesystem::path& file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Runs fixed SQL without parameters (schema, transactions). Throws SqlError.
    void Execute(const char* sql);
    // The statement for this SQL, reset and ready to bind. Throws SqlError.
    SqlStatement& Prepare(std::string_view sql);
    std::int64_t LastInsertRowId() const;

private:
    sqlite3* db_ = nullptr;
    std::unordered_map<std::string, std::unique_ptr<SqlStatement>> statements_;
};

// BEGIN IMMEDIATE takes the write lock at once: a request never has to upgrade a read lock, which
// is what makes SQLite give up with "database is locked".
class SqlTransaction {
public:
    explicit SqlTransaction(Database& db);
    ~SqlTransaction();
    SqlTransaction(const SqlTransaction&) = delete;
    SqlTransaction& operator=(const SqlTransaction&) = delete;

    void Commit();

private:
    Database& db_;
    bool open_ = true;
};

}  // namespace tqv::server
