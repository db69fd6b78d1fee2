/*
 * Abort and SetWake share one mutex, so whichever comes second sees the other and runs the wake.
 */
#include "platform/Http.h"

namespace platform {

void HttpCall::Abort() {
    std::lock_guard lock(wakeMutex_);
    aborted_ = true;
    // Runs with the mutex held, so the wake function must not call Abort or SetWake.
    if (wake_)
        wake_();
}

void HttpCall::SetWake(std::function<void()> wake) {
    std::lock_guard lock(wakeMutex_);
    wake_ = std::move(wake);
    if (wake_ && aborted_)
        wake_();
}

}  // namespace platform
