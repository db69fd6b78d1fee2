#include <chrono>

#include "platform/Http.h"

namespace platform {

void ManualResetEvent::Set() {
    // Notified under the lock: a waiter that sees the flag may return and destroy the event, which
    // must not happen between setting the flag and the notification.
    std::lock_guard lock(mutex_);
    set_ = true;
    changed_.notify_all();
}

void ManualResetEvent::Reset() {
    std::lock_guard lock(mutex_);
    set_ = false;
}

bool ManualResetEvent::IsSet() const {
    std::lock_guard lock(mutex_);
    return set_;
}

bool ManualResetEvent::Wait(double timeoutSeconds) {
    std::unique_lock lock(mutex_);
    if (timeoutSeconds <= 0)
        return set_;
    return changed_.wait_for(lock, std::chrono::duration<double>(timeoutSeconds), [this] { return set_; });
}

}  // namespace platform
