/*
 * Keeps one connection for writing and a stack of idle ones that leases borrow and give back.
 * Construction migrates the schema on the writer before the others open, and creates the
 * checkpointer last. mutex_ guards the idle stack, while writers_ is handed to each connection to
 * queue its write transactions.
 */
#include "DatabasePool.h"

#include "AccountSchema.h"
#include "SqlError.h"

namespace tqv::server {
DatabasePool::Lease::~Lease() {
    // A lease that was moved from holds null and returns nothing, so a connection comes back once.
    if (db_) {
        pool_->Return(std::move(db_));
    }
}

DatabasePool::DatabasePool(std::filesystem::path file, int idle, std::int64_t idBase)
    : file_(std::move(file)), idBase_(idBase) {
    std::unique_ptr<Database> db = Open();
    try {
        AccountSchema::Migrate(*db);
    } catch (const SqlError& failure) {
        throw SqlError(file_.string() + ": " + failure.what());
    }
    writer_ = std::move(db);
    for (int i = 0; i < idle; ++i)
        idle_.push_back(Open());
    checkpointer_ = std::make_unique<WalCheckpointer>(file_);
}

DatabasePool::Lease DatabasePool::Acquire() {
    {
        std::lock_guard lock(mutex_);
        if (!idle_.empty()) {
            std::unique_ptr<Database> db = std::move(idle_.back());
            idle_.pop_back();
            return Lease(*this, std::move(db));
        }
    }
    // Opened after mutex_ is released, so a slow open does not hold up other leases.
    return Lease(*this, Open());
}

void DatabasePool::ForEachConnection(const std::function<void(Database&)>& visit) {
    std::lock_guard lock(mutex_);
    visit(*writer_);
    for (const std::unique_ptr<Database>& db : idle_)
        visit(*db);
}

std::unique_ptr<Database> DatabasePool::Open() {
    auto db = std::make_unique<Database>(file_, &writers_, idBase_);
    WalCheckpointer::LeaveCheckpointsTo(*db);
    // The schema is read now rather than by the connection's first request.
    db->Execute("SELECT count(*) FROM sqlite_schema");
    return db;
}

void DatabasePool::Return(std::unique_ptr<Database> db) {
    std::lock_guard lock(mutex_);
    idle_.push_back(std::move(db));
}

}  // namespace tqv::server
