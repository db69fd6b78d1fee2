#pragma once
// The number of heap allocations through operator new so far in this test program (the program
// replaces the global operator new to count them).
#include <cstdint>

namespace platform::test {

std::uint64_t AllocationCount();

}  // namespace platform::test
