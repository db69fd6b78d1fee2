#include "base/InvariantFormat.h"

#include <cstdio>
#include <iterator>

namespace tqv::base {

// Rounded half away from zero as an exact decimal, at most two decimals.
std::string FormatBytes(std::int64_t bytes) {
    static const char* const kUnits[] = {"GB", "MB", "KB", "Bytes"};
    std::int64_t divisor = std::int64_t{1} << 30;
    std::size_t unit = 0;
    while (divisor >= bytes) {
        if (++unit == std::size(kUnits))
            return "0 Bytes";
        divisor /= 1024;
    }
    std::int64_t whole = bytes / divisor;
    const std::int64_t remainder = bytes % divisor;
    std::int64_t hundredths = (remainder * 200 + divisor) / (2 * divisor);
    if (hundredths == 100) {
        ++whole;
        hundredths = 0;
    }
    std::string text = std::to_string(whole);
    if (hundredths != 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        if (hundredths % 10 != 0)
            text += static_cast<char>('0' + hundredths % 10);
    }
    return text + " " + kUnits[unit];
}

std::string FormatDate(std::chrono::year_month_day date) {
    char text[24];
    const int length = std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                                     static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return std::string(text, static_cast<std::size_t>(length));
}

std::string FormatTimeOfDay(std::chrono::seconds sinceMidnight, bool withSeconds) {
    const std::chrono::hh_mm_ss clock(sinceMidnight);
    char text[24];
    const int hours = static_cast<int>(clock.hours().count());
    const int minutes = static_cast<int>(clock.minutes().count());
    const int length = withSeconds ? std::snprintf(text, sizeof text, "%02d:%02d:%02d", hours, minutes,
                                                   static_cast<int>(clock.seconds().count()))
                                   : std::snprintf(text, sizeof text, "%02d:%02d", hours, minutes);
    return std::string(text, static_cast<std::size_t>(length));
}

std::string FormatSecondFraction(std::int64_t units, int digits, bool trimZeros) {
    if (trimZeros) {
        if (units == 0)
            return {};
        while (units % 10 == 0) {
            units /= 10;
            --digits;
        }
    }
    char text[32];
    const int length = std::snprintf(text, sizeof text, ".%0*lld", digits, static_cast<long long>(units));
    return std::string(text, static_cast<std::size_t>(length));
}

}  // namespace tqv::base
