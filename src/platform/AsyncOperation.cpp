#include "platform/AsyncOperation.h"

namespace platform {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback)
        return;
    if (done_) {
        callback(*this);
        return;
    }
    callbacks_.push_back(std::move(callback));
}

void AsyncOperation::Complete(Status status, std::string error) {
    if (done_)
        return;
    done_ = true;
    status_ = status;
    error_ = std::move(error);
    percent_ = 1;
    // Callbacks added from inside a callback see the operation done and run at once.
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    for (auto& callback : callbacks)
        callback(*this);
}

}  // namespace platform
