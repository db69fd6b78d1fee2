/*
 * Exercises the event and worker pool with real threads. Jobs signal the test through events, and
 * waits expected to succeed are capped at 30 seconds, so a hang becomes a failure instead of a
 * stuck run.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <thread>

#include "platform/EngineLog.h"
#include "platform/Http.h"

using platform::ManualResetEvent;
using platform::WorkerPool;

namespace {

TEST(HttpManualResetEventTest, StaysSetUntilReset) {
    ManualResetEvent event;
    EXPECT_FALSE(event.IsSet());
    EXPECT_FALSE(event.Wait(0.01));
    event.Set();
    EXPECT_TRUE(event.IsSet());
    // A zero timeout only polls the state.
    EXPECT_TRUE(event.Wait(0));
    EXPECT_TRUE(event.Wait(0.01));  // a manual-reset event lets every waiter through
    event.Reset();
    EXPECT_FALSE(event.IsSet());
    EXPECT_TRUE(ManualResetEvent(true).IsSet());
}

TEST(HttpManualResetEventTest, SetOnAnotherThreadWakesTheWaiter) {
    ManualResetEvent event;
    // Either order passes: if Set runs before Wait begins, the event is still set when Wait looks.
    std::thread setter([&] { event.Set(); });
    EXPECT_TRUE(event.Wait(30));
    setter.join();
}

TEST(HttpWorkerPoolTest, RunsEveryJobOnItsThreads) {
    constexpr int jobs = 200;
    std::atomic<int> ran{0};
    std::mutex mutex;
    std::set<std::thread::id> threads;
    ManualResetEvent allDone;
    {
        // Declared after the state its jobs capture by reference, so the pool is destroyed first.
        WorkerPool pool(4);
        for (int i = 0; i < jobs; ++i)
            pool.Queue([&] {
                {
                    std::lock_guard lock(mutex);
                    threads.insert(std::this_thread::get_id());
                }
                // The atomic increment returns 200 to exactly one job.
                if (++ran == jobs)
                    allDone.Set();
            });
        ASSERT_TRUE(allDone.Wait(30));
    }
    EXPECT_EQ(ran, jobs);
    // An upper bound only, since a few quick workers may take all the jobs.
    EXPECT_LE(threads.size(), 4u);
    EXPECT_EQ(threads.count(std::this_thread::get_id()), 0u);
}

TEST(HttpWorkerPoolTest, AFailingJobIsLoggedAndTheWorkerGoesOn) {
    platform::LogCapture log;
    ManualResetEvent next;
    {
        // With a single worker, the second job can run only if the throw left that thread alive.
        WorkerPool pool(1);
        pool.Queue([] { throw std::runtime_error("broken job"); });
        pool.Queue([&] { next.Set(); });
        ASSERT_TRUE(next.Wait(30));
    }
    EXPECT_TRUE(log.ContainsError("broken job"));
}

TEST(HttpWorkerPoolTest, DestructionWaitsForTheRunningJob) {
    ManualResetEvent started;
    ManualResetEvent release;
    std::atomic<bool> finished{false};
    auto pool = std::make_unique<WorkerPool>(1);
    pool->Queue([&] {
        started.Set();
        release.Wait(30);
        finished = true;
    });
    ASSERT_TRUE(started.Wait(30));
    // Destruction blocks until the job ends, and the job waits for release, so it needs its own
    // thread.
    std::thread destroyer([&] { pool.reset(); });
    release.Set();
    destroyer.join();
    EXPECT_TRUE(finished);
}

TEST(HttpWorkerPoolTest, SharedPoolRunsJobs) {
    ManualResetEvent done;
    WorkerPool::Shared().Queue([&] { done.Set(); });
    EXPECT_TRUE(done.Wait(30));
}

}  // namespace
