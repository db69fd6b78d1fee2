/*
 * Suspends coroutines by recording in their promise what they wait for, together with the frame in
 * which the wait began. The awaiters here only fill in that record. A routine awaited by another
 * runs at once, linked to its parent in both directions, and passes its exception up through
 * await_resume.
 */
#include "platform/Routine.h"

#include <string>

#include "platform/EngineLog.h"
#include "platform/RoutineScheduler.h"
#include "platform/Time.h"

namespace platform {
namespace {

RoutineWait FrameWait(RoutineWait::Kind kind, double until = 0) {
    return RoutineWait{kind, until, {}, Time::FrameCount()};
}

}  // namespace

// Destroys the coroutine frame held so far before taking over the other one, which is left empty
// so that the frame has one owner.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_)
            handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<promise_type> parent) noexcept {
    handle_.promise().parent = parent;
    parent.promise().nested = handle_;
    parent.promise().wait = FrameWait(RoutineWait::Kind::Nested);
    // The links and the wait must be in place before this, because the child runs immediately and
    // looks at parent if it throws.
    handle_.resume();
    if (!handle_.done())
        return true;
    // Ended within its first run: the parent goes on without suspending.
    parent.promise().nested = {};
    return false;
}

void Routine::await_resume() const {
    // Rethrows in the parent's own body, where the parent can catch it.
    if (handle_ && handle_.promise().exception)
        std::rethrow_exception(handle_.promise().exception);
}

void Routine::promise_type::unhandled_exception() {
    // A nested routine hands the exception to its parent; the outermost one logs it.
    if (parent) {
        exception = std::current_exception();
        return;
    }
    try {
        throw;
    } catch (const std::exception& e) {
        EngineLog::Error(std::string("Routine stopped by an exception: ") + e.what());
    } catch (...) {
        EngineLog::Error("Routine stopped by an exception");
    }
}

void WaitForFrame::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = FrameWait(RoutineWait::Kind::NextFrame);
}

void WaitForSeconds::await_suspend(Routine::Handle h) noexcept {
    // The wait holds a deadline, not a duration: 0.5 seconds requested at time 10 gives 10.5.
    h.promise().wait = FrameWait(RoutineWait::Kind::ScaledSeconds, Time::TimeSinceStart() + seconds);
}

void WaitForSecondsRealtime::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = FrameWait(RoutineWait::Kind::UnscaledSeconds, Time::UnscaledTime() + seconds);
}

void WaitUntil::await_suspend(Routine::Handle h) noexcept {
    h.promise().wait = RoutineWait{RoutineWait::Kind::Condition, 0, condition, Time::FrameCount()};
}

void WaitForFixedUpdate::await_suspend(Routine::Handle h) noexcept {
    // Here until carries the current step count instead of a time.
    h.promise().wait =
        FrameWait(RoutineWait::Kind::FixedUpdate, static_cast<double>(RoutineScheduler::FixedStepCount()));
}

bool RoutineHandle::Running() const {
    // A handle without state counts as not running.
    return state_ && state_->active;
}

}  // namespace platform
