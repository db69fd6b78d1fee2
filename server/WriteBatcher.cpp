/*
 * Gathers the work of concurrent callers into shared write transactions. Run queues a job and
 * sleeps, the writer thread takes the whole queue and executes it with the mutex released, then
 * marks the jobs done and wakes their callers. The mutex guards the queue and the done flags.
 */
#include "WriteBatcher.h"

#include <pthread.h>

namespace tqv::server {

WriteBatcher::WriteBatcher() : writer_([this](std::stop_token stop) { Write(stop); }) {}

// The writer member is declared last and so is destroyed first; its destructor joins the thread
// while the queue and mutex still exist.
WriteBatcher::~WriteBatcher() {
    writer_.request_stop();
    queued_.notify_all();
}

void WriteBatcher::Run(Database& db, const Work& work) {
    // The job lives on the caller's stack and only points to the work. That holds because Run does
    // not return before the writer has set done.
    Job job{&db, &work};
    std::unique_lock lock(mutex_);
    queue_.push_back(&job);
    queued_.notify_one();
    finished_.wait(lock, [&job] { return job.done; });
    if (job.error)
        std::rethrow_exception(job.error);
}

void WriteBatcher::Write(std::stop_token stop) {
    pthread_setname_np(pthread_self(), "tqv-writer");
    std::unique_lock lock(mutex_);
    while (true) {
        // Stops only with nothing queued, so no caller waits for a batch that never runs.
        queued_.wait(lock, stop, [this] { return !queue_.empty(); });
        if (queue_.empty())
            return;
        std::vector<Job*> batch;
        // Emptying the queue in one go lets new callers queue up for the next batch while this one
        // runs.
        batch.swap(queue_);
        lock.unlock();
        Execute(*batch.front()->db, batch);
        lock.lock();
        // Set only after Execute has returned, so a caller never continues before the commit or
        // the failure of its batch.
        for (Job* finished : batch)
            finished->done = true;
        finished_.notify_all();
    }
}

void WriteBatcher::Execute(Database& db, const std::vector<Job*>& batch) {
    try {
        SqlTransaction transaction(db, SqlTransaction::Lock::Write);
        for (Job* job : batch) {
            db.Run("SAVEPOINT request");
            bool keep = false;
            try {
                keep = (*job->work)(db);
            } catch (...) {
                // Kept for the caller instead of passed on, so one failing work does not end the
                // batch for the others.
                job->error = std::current_exception();
            }
            // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE has to
            // follow in both cases.
            if (!keep)
                db.Run("ROLLBACK TO request");
            db.Run("RELEASE request");
        }
        transaction.Commit();
    } catch (...) {
        // The batch is lost as a whole: no work of it is kept.
        for (Job* job : batch) {
            // A work that threw keeps its own error; the others, even those that had refused, get
            // the one that ended the batch.
            if (!job->error)
                job->error = std::current_exception();
        }
    }
}

}  // namespace tqv::server
