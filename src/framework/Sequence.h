#pragma once
// A lazy, re-enumerable sequence. Each begin() starts a fresh coroutine from the factory, so
// nothing runs until the sequence is walked and every walk sees the current state of its source.
//
//   Sequence<Transform*> Children(...) { return Sequence<Transform*>([=] { return Walk(...); }); }
//   for (Transform* child : Children(...)) ...
#include <coroutine>
#include <exception>
#include <functional>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace tqv {

// A single-pass coroutine that yields values of T.
template <typename T>
class Generator {
public:
    struct promise_type {
        const T* current = nullptr;
        Generator get_return_object() { return Generator(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        // The yielded value lives in the suspended frame until the next resume.
        std::suspend_always yield_value(const T& value) noexcept {
            current = std::addressof(value);
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    explicit Generator(Handle handle) : handle_(handle) {}
    Generator(Generator&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            if (handle_)
                handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() {
        if (handle_)
            handle_.destroy();
    }

    // Moves to the next value; false once the coroutine has finished.
    bool Next() {
        if (!handle_ || handle_.done())
            return false;
        handle_.resume();
        return !handle_.done();
    }
    const T& Current() const { return *handle_.promise().current; }

private:
    Handle handle_;
};

template <typename T>
class Sequence {
public:
    using Factory = std::function<Generator<T>()>;

    class Iterator {
    public:
        using value_type = T;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(std::shared_ptr<Generator<T>> generator) : generator_(std::move(generator)) {
            Advance();
        }

        const T& operator*() const { return generator_->Current(); }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        friend bool operator==(const Iterator& it, std::default_sentinel_t) { return !it.generator_; }

    private:
        void Advance() {
            if (generator_ && !generator_->Next())
                generator_.reset();
        }
        std::shared_ptr<Generator<T>> generator_;
    };

    Sequence() = default;
    explicit Sequence(Factory factory) : factory_(std::move(factory)) {}

    Iterator begin() const {
        if (!factory_)
            return Iterator();
        return Iterator(std::make_shared<Generator<T>>(factory_()));
    }
    std::default_sentinel_t end() const { return {}; }

    std::vector<T> ToVector() const {
        std::vector<T> values;
        for (const T& value : *this)
            values.push_back(value);
        return values;
    }

private:
    Factory factory_;
};

}  // namespace tqv
