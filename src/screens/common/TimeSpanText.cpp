#include "screens/common/TimeSpanText.h"

#include <chrono>
#include <cstdio>

#include "base/InvariantFormat.h"

namespace tqv {

std::string TimeSpanText::Default(DateTime::Duration span) {
    std::string text;
    std::int64_t ticks = span.count();
    if (ticks < 0) {
        text = "-";
        ticks = -ticks;
    }
    constexpr std::int64_t kPerSecond = 10'000'000;
    const std::int64_t fraction = ticks % kPerSecond;
    std::int64_t seconds = ticks / kPerSecond;
    const std::int64_t days = seconds / 86'400;
    seconds %= 86'400;
    if (days > 0)
        text += std::to_string(days) + ".";
    char clock[16];
    std::snprintf(clock, sizeof clock, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    text += clock;
    if (fraction != 0)
        text += base::FormatSecondFraction(fraction, 7, false);
    return text;
}

std::string TimeSpanText::MinutesSeconds(DateTime::Duration span) {
    return base::FormatMinutesSeconds(std::chrono::duration<double>(span).count());
}

}  // namespace tqv
