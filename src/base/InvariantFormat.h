#pragma once
// Culture-invariant formatting of the numbers, sizes, dates and times the game shows or logs.
#include <chrono>
#include <cstdint>
#include <string>

namespace tqv::base {

// "{0:##.##} {1}": the size in the largest unit below it ("1.5 KB", "0 Bytes").
std::string FormatBytes(std::int64_t bytes);

// "N0": a whole number with group separators ("1,234,567"; "-1,000").
std::string FormatGrouped(std::int64_t value);
// "mm':'ss" of a time span: "02:05" for 3725 s (the hours roll over); negative, NaN or infinite
// seconds read as 0.
std::string FormatMinutesSeconds(double seconds);

// "2024-05-01".
std::string FormatDate(std::chrono::year_month_day date);
// "13:05", or "13:05:09" with seconds.
std::string FormatTimeOfDay(std::chrono::seconds sinceMidnight, bool withSeconds);
// ".789" for 789 units of a thousandth (digits 3). With trimZeros, trailing zeros go and a zero
// fraction is empty (".5" for 5,000,000 units of 10^-7).
std::string FormatSecondFraction(std::int64_t units, int digits, bool trimZeros);

}  // namespace tqv::base
