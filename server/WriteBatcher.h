#pragma once
// Write transactions of concurrent requests, committed together. The first request to arrive while
// no batch runs leads one: it takes every request queued meanwhile into one write transaction on
// its own connection, runs each request's work in a savepoint of its own, and commits once. A work
// that refuses (or throws) is rolled back to its savepoint and leaves no trace; every request
// returns only after the commit that keeps its changes. One commit for a burst of requests writes
// the pages they share once, instead of once per request.
#include <condition_variable>
#include <exception>
#include <functional>
#include <mutex>
#include <vector>

#include "Database.h"

namespace tqv::server {

class WriteBatcher {
public:
    // Runs on the connection it is given (the leader's, or this request's when it leads). True
    // keeps the work's changes, false rolls them back.
    using Work = std::function<bool(Database&)>;

    // Runs the work in the next batch on db or another request's connection. Rethrows what the work
    // threw, or what made the batch's commit fail; in both cases nothing of the work is kept.
    void Run(Database& db, const Work& work);

private:
    struct Job {
        const Work* work = nullptr;
        bool done = false;
        std::exception_ptr error;
    };

    static void Execute(Database& db, const std::vector<Job*>& batch);

    std::mutex mutex_;
    std::condition_variable finished_;
    std::vector<Job*> queue_;
    bool leading_ = false;
};

}  // namespace tqv::server
