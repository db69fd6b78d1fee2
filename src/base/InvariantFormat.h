#pragma once
// Culture-invariant formatting of the numbers, sizes, dates and times the game shows or logs.
#include <cstdint>
#include <string>

namespace tqv::base {

// "{0:##.##} {1}": the size in the largest unit below it ("1.5 KB", "0 Bytes").
std::string FormatBytes(std::int64_t bytes);

}  // namespace tqv::base
