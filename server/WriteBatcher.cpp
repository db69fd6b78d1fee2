#include "WriteBatcher.h"

namespace tqv::server {

void WriteBatcher::Run(Database& db, const Work& work) {
    Job job{&work};
    std::unique_lock lock(mutex_);
    queue_.push_back(&job);
    while (!job.done) {
        if (leading_) {
            finished_.wait(lock);
            continue;
        }
        leading_ = true;
        std::vector<Job*> batch;
        batch.swap(queue_);
        lock.unlock();
        Execute(db, batch);
        lock.lock();
        leading_ = false;
        for (Job* finished : batch)
            finished->done = true;
        finished_.notify_all();
    }
    if (job.error)
        std::rethrow_exception(job.error);
}

void WriteBatcher::Execute(Database& db, const std::vector<Job*>& batch) {
    try {
        SqlTransaction transaction(db, SqlTransaction::Lock::Write);
        for (Job* job : batch) {
            db.Execute("SAVEPOINT request");
            bool keep = false;
            try {
                keep = (*job->work)(db);
            } catch (...) {
                job->error = std::current_exception();
            }
            if (!keep)
                db.Execute("ROLLBACK TO request");
            db.Execute("RELEASE request");
        }
        transaction.Commit();
    } catch (...) {
        // The batch is lost as a whole: no work of it is kept.
        for (Job* job : batch) {
            if (!job->error)
                job->error = std::current_exception();
        }
    }
}

}  // namespace tqv::server
