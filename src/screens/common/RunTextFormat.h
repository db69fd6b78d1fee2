#pragma once
// The two number forms the run's screens show: a span of seconds as minutes and seconds ("mm':'ss"
// of a time span, hours dropped) and a whole number with group separators ("N0").
#include <cstdint>
#include <string>

namespace tqv {

// "02:05" for 3725 s; negative, NaN or infinite seconds read as 0.
std::string FormatMinutesSeconds(double seconds);
// "1,234,567"; "-1,000".
std::string FormatGrouped(std::int64_t value);

}  // namespace tqv
