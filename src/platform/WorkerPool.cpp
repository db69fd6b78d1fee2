#include <exception>

#include "platform/EngineLog.h"
#include "platform/Http.h"

namespace platform {

WorkerPool::WorkerPool(int threads) {
    if (threads < 1)
        threads = 1;
    for (int i = 0; i < threads; ++i)
        threads_.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    std::deque<std::function<void()>> dropped;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        dropped.swap(jobs_);
    }
    available_.notify_all();
    for (auto& thread : threads_)
        thread.join();
}

void WorkerPool::Queue(std::function<void()> job) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_)
            return;
        jobs_.push_back(std::move(job));
    }
    available_.notify_one();
}

WorkerPool& WorkerPool::Shared() {
    // Workers run HTTP exchanges, so libcurl (and the TLS library under it) is set up before the
    // pool exists: statics are torn down in reverse, and its clean-up must follow the workers' join.
    static const bool httpReady = (CurlHttpClient::GlobalInit(), true);
    static WorkerPool pool(4);
    (void)httpReady;
    return pool;
}

void WorkerPool::Work() {
    for (;;) {
        std::function<void()> job;
        {
            std::unique_lock lock(mutex_);
            available_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_)
                return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        // A failing job must not take its worker down with it.
        try {
            job();
        } catch (const std::exception& failure) {
            EngineLog::Error(std::string("WorkerPool: a job failed: ") + failure.what());
        } catch (...) {
            EngineLog::Error("WorkerPool: a job failed");
        }
    }
}

}  // namespace platform
