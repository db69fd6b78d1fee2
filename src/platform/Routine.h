#pragma once
// Routines: C++20 coroutines owned by a Component and resumed by the engine once per frame after
// Update. A routine suspends on one of the waits below, or on another Routine (which then runs to
// its end first, as a nested routine).
//
//   Routine Blink(Image* image) {
//       co_await WaitForSeconds{0.5f};
//       image->SetEnabled(false);
//   }
//   component->StartRoutine(Blink(image));
#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace platform {

struct RoutineState;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle handle) : handle_(handle) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.done(); }
    Handle Release() { return std::exchange(handle_, {}); }

    // Awaiting a Routine runs it as a nested routine: it starts at once and the parent goes on
    // when it ends. An exception that ends the child ends the parent too.
    bool await_ready() const noexcept { return Done(); }
    bool await_suspend(std::coroutine_handle<promise_type> parent) noexcept;
    void await_resume() const;

private:
    Handle handle_;
};

// What a routine is waiting for; checked by the scheduler each frame.
struct RoutineWait {
    enum class Kind {
        None,
        NextFrame,
        ScaledSeconds,
        UnscaledSeconds,
        Condition,
        Nested,
        FixedUpdate,
        EndOfFrame
    };
    Kind kind = Kind::None;
    double until = 0;                 // scaled or unscaled time (or fixed step number) ending the wait
    std::function<bool()> condition;  // for Condition: resume when it returns true
    long frame = 0;                   // frame in which the wait began; it never ends in that frame
};

struct Routine::promise_type {
    RoutineWait wait;
    std::coroutine_handle<promise_type> nested;  // child being awaited
    std::coroutine_handle<promise_type> parent;  // routine awaiting this one
    std::exception_ptr exception;                // what ended a nested routine, for its parent
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception();
};

// Waits until the next frame.
struct WaitForFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
// Waits the given seconds of game time (stops while the time scale is 0).
struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
// Waits the given seconds of unscaled time.
struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
// Waits until the condition holds; checked once per frame.
struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};
// Waits for the next fixed step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) noexcept;
    void await_resume() const noexcept {}
};

// A running routine as its starter sees it: stops when asked, reads as done once finished.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::shared_ptr<RoutineState> state) : state_(std::move(state)) {}
    bool Running() const;
    explicit operator bool() const { return Running(); }
    void Reset() { state_.reset(); }
    const std::shared_ptr<RoutineState>& State() const { return state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

}  // namespace platform
