#pragma once
// Copies the write-ahead log back into the database file from a thread of its own, a few times a
// second, so that no request pays for a checkpoint (SQLite otherwise runs one, with its disk
// syncs, inside the commit that fills the log). Passive: it never waits for or blocks a writer.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

#include "Database.h"

namespace tqv::server {

class WalCheckpointer {
public:
    // Throws SqlError when its connection cannot be opened.
    explicit WalCheckpointer(const std::filesystem::path& file);
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // For the connections of requests: they leave checkpoints to this.
    static void LeaveCheckpointsTo(Database& db);

private:
    void Loop();

    Database db_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace tqv::server
