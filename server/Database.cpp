#include "Database.h"

#include <sqlite3.h>

#include "SqlError.h"

namespace tqv::server {
namespace {

constexpr int kBusyTimeoutMs = 30'000;

// SQLite counts its memory use under one process-wide mutex on every allocation, which the
// server's many connections would queue on; nothing reads the count. Only possible before SQLite
// starts, so it is done before the first connection opens.
void ConfigureProcessOnce() {
    static const bool configured = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        return true;
    }();
    (void)configured;
}

}  // namespace

Database::Database(const std::filesystem::path& file, std::mutex* writers, std::int64_t idBase)
    : writers_(writers), idBase_(idBase) {
    ConfigureProcessOnce();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        sqlite3_close(db_);
        db_ = nullptr;
        throw SqlError("sqlite open " + file.string() + ": " + message);
    }
    sqlite3_busy_timeout(db_, kBusyTimeoutMs);
    try {
        Execute("PRAGMA journal_mode=WAL");
        Execute("PRAGMA synchronous=NORMAL");
        Execute("PRAGMA foreign_keys=ON");
    } catch (...) {
        sqlite3_close(db_);
        throw;
    }
}

Database::~Database() {
    statements_.clear();
    sqlite3_close(db_);
}

void Database::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        const std::string text = message ? message : sqlite3_errmsg(db_);
        sqlite3_free(message);
        throw SqlError("sqlite: " + text + " (in " + sql + ")");
    }
}

void Database::Run(std::string_view sql) {
    Prepare(sql).Run();
}

SqlStatement& Database::Prepare(std::string_view sql) {
    auto found = statements_.find(sql);
    if (found == statements_.end()) {
        found = statements_.emplace(std::string(sql), std::make_unique<SqlStatement>(db_, sql)).first;
    }
    if (inReadTransaction_ && !found->second->IsReadOnly()) {
        throw WriteLockNeeded();
    }
    return found->second->Reset();
}

std::int64_t Database::LastInsertRowId() const {
    return sqlite3_last_insert_rowid(db_);
}

SqlTransaction::SqlTransaction(Database& db, Lock lock) : db_(db) {
    if (lock == Lock::Write && db_.writers_ != nullptr) {
        writing_ = std::unique_lock(*db_.writers_);
    }
    db_.Run(lock == Lock::Read ? "BEGIN DEFERRED" : "BEGIN IMMEDIATE");
    db_.inReadTransaction_ = lock == Lock::Read;
}

SqlTransaction::~SqlTransaction() {
    if (!open_) {
        return;
    }
    db_.inReadTransaction_ = false;
    try {
        db_.Run("ROLLBACK");
    } catch (const SqlError&) {
        // A failed statement may already have ended the transaction; nothing is left to undo.
    }
}

void SqlTransaction::Commit() {
    db_.inReadTransaction_ = false;
    db_.Run("COMMIT");
    open_ = false;
    if (writing_) {
        writing_.unlock();
    }
}

}  // namespace tqv::server
