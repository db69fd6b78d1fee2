#pragma once
// Write transactions of concurrent requests, committed together. A writer thread of its own takes
// every request queued while it was busy into one write transaction, runs each request's work in a
// savepoint of its own, and commits once. A work that refuses (or throws) is rolled back to its
// savepoint and leaves no trace; every request returns only after the commit that keeps its
// changes. One commit for a burst of requests writes the pages they share once, instead of once per
// request.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "Database.h"

namespace tqv::server {

class WriteBatcher {
public:
    // Runs on the connection it is given; the writer thread uses it while the work's caller waits.
    // True keeps the work's changes, false rolls them back.
    using Work = std::function<bool(Database&)>;

    WriteBatcher();
    ~WriteBatcher();
    WriteBatcher(const WriteBatcher&) = delete;
    WriteBatcher& operator=(const WriteBatcher&) = delete;

    // Runs the work in the next batch, on the connection of the batch's first work. Rethrows what
    // the work threw, or what made the batch's commit fail; in both cases nothing of the work is
    // kept.
    void Run(Database& db, const Work& work);

private:
    struct Job {
        Database* db = nullptr;
        const Work* work = nullptr;
        bool done = false;
        std::exception_ptr error;
    };

    void Write(std::stop_token stop);
    static void Execute(Database& db, const std::vector<Job*>& batch);

    std::mutex mutex_;
    std::condition_variable_any queued_;
    std::condition_variable finished_;
    std::vector<Job*> queue_;
    std::jthread writer_;
};

}  // namespace tqv::server
