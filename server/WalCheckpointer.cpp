/*
 * Runs a passive checkpoint every 250 milliseconds on a connection of its own, until the
 * destructor stops the thread.
 */
#include "WalCheckpointer.h"

#include <chrono>

#include "ServerLog.h"
#include "SqlError.h"

namespace tqv::server {
namespace {

constexpr auto kInterval = std::chrono::milliseconds(250);

}  // namespace

// The thread member is declared last, so the connection, mutex and flag exist before Loop uses
// them.
WalCheckpointer::WalCheckpointer(const std::filesystem::path& file)
    : db_(file), thread_([this] { Loop(); }) {}

// The flag is set under the mutex so that the wake-up cannot slip in between the loop's test and
// its wait. The join keeps the members alive until the loop has ended.
WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

// Switches off SQLite's automatic checkpoints for this connection only.
void WalCheckpointer::LeaveCheckpointsTo(Database& db) {
    db.Execute("PRAGMA wal_autocheckpoint=0");
}

void WalCheckpointer::Loop() {
    std::unique_lock lock(mutex_);
    // The wait returns false when the interval runs out, which leads to a checkpoint, and true
    // once stopping is set.
    while (!wake_.wait_for(lock, kInterval, [this] { return stopping_; })) {
        try {
            db_.Execute("PRAGMA wal_checkpoint(PASSIVE)");
        } catch (const SqlError& failure) {
            // A failure does not end the thread; the next interval tries again.
            ServerLog::Write(std::string("checkpoint failed: ") + failure.what());
        }
    }
}

}  // namespace tqv::server
