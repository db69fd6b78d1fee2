// Replaces the global operator new and delete, counting every allocation, so tests can check that
// a steady frame allocates nothing.
#include "support/AllocationCount.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

// Constant-initialized, so allocations made by constructors of other globals before main are
// counted correctly.
std::atomic<std::uint64_t> allocations{0};

void* Allocate(std::size_t size) {
    // Relaxed order is enough because the number guards no other data. Failed attempts count too.
    allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc may return null for zero bytes, which operator new would take for a failure, so one
    // byte is requested.
    return std::malloc(size == 0 ? 1 : size);
}

}  // namespace

namespace platform::test {

// Deleting never lowers the total, so compare two readings: 500 before and 503 after means three
// allocations, on whichever threads.
std::uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

}  // namespace platform::test

void* operator new(std::size_t size) {
    if (void* memory = Allocate(size))
        return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    // Forwards to the single-object form, so an array counts once.
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
// Memory comes from malloc, so each delete form has to use free.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}
