/*
 * Turns a time span into text by splitting its tick count into days, a time of day and a fraction,
 * or by passing its seconds to the shared minutes and seconds format.
 */
#include "screens/common/TimeSpanText.h"

#include <chrono>
#include <cstdint>
#include <cstdio>

#include "base/InvariantFormat.h"

namespace tqv {

std::string TimeSpanText::Default(DateTime::Duration span) {
    // One tick is a ten-millionth of a second, hence the seven fraction digits below.
    constexpr std::uint64_t kPerSecond = 10'000'000;
    const bool negative = span.count() < 0;
    // The magnitude in unsigned arithmetic, so that the most negative span does not overflow.
    const std::uint64_t ticks =
        negative ? 0 - static_cast<std::uint64_t>(span.count()) : static_cast<std::uint64_t>(span.count());
    const std::uint64_t fraction = ticks % kPerSecond;
    // 900,610,000,000 ticks are 90,061 s: one day and 3,661 s, which reads "1.01:01:01".
    const std::uint64_t seconds = ticks / kPerSecond % 86'400;
    const std::uint64_t days = ticks / kPerSecond / 86'400;
    const auto hours = static_cast<unsigned long long>(seconds / 3600);
    const auto minutes = static_cast<unsigned long long>(seconds / 60 % 60);
    const auto secs = static_cast<unsigned long long>(seconds % 60);
    char clock[48];
    if (days > 0)
        std::snprintf(clock, sizeof clock, "%s%llu.%02llu:%02llu:%02llu", negative ? "-" : "",
                      static_cast<unsigned long long>(days), hours, minutes, secs);
    else
        std::snprintf(clock, sizeof clock, "%s%02llu:%02llu:%02llu", negative ? "-" : "", hours, minutes,
                      secs);
    std::string text(clock);
    if (fraction != 0)
        text += base::FormatSecondFraction(static_cast<std::int64_t>(fraction), 7, false);
    return text;
}

std::string TimeSpanText::MinutesSeconds(DateTime::Duration span) {
    // The conversion to double seconds keeps the fraction and lets the library scale the ticks.
    return base::FormatMinutesSeconds(std::chrono::duration<double>(span).count());
}

}  // namespace tqv
