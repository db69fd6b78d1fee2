#pragma once
// A long operation (asset or scene load, download) that completes on a later frame.
// Completion callbacks run on the main thread during Engine::Step.
#include <functional>
#include <string>
#include <vector>

namespace platform {

class AsyncOperation {
public:
    enum class Status { None, Succeeded, Failed };

    bool IsDone() const { return done_; }
    Status GetStatus() const { return status_; }
    float PercentComplete() const { return percent_; }
    const std::string& Error() const { return error_; }

    // Runs at once when already done.
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Used by the producer.
    void SetProgress(float percent) { percent_ = percent; }
    void Complete(Status status, std::string error = {});

private:
    bool done_ = false;
    Status status_ = Status::None;
    float percent_ = 0;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> callbacks_;
};

}  // namespace platform
