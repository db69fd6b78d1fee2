/*
 * Builds display text for sizes, dates, times and grouped numbers by integer arithmetic and fixed
 * printf patterns. The functions share no state, and each returns a new string.
 */
#include "base/InvariantFormat.h"

#include <cmath>

#include <cstdio>
#include <iterator>

namespace tqv::base {

// Rounded half away from zero as an exact decimal, at most two decimals.
std::string FormatBytes(std::int64_t bytes) {
    static const char* const kUnits[] = {"GB", "MB", "KB", "Bytes"};
    std::int64_t divisor = std::int64_t{1} << 30;
    std::size_t unit = 0;
    // The unit must be strictly smaller than the size, so 1024 stays "1024 Bytes" and 1025 moves
    // on to KB.
    while (divisor >= bytes) {
        if (++unit == std::size(kUnits))
            return "0 Bytes";
        divisor /= 1024;
    }
    std::int64_t whole = bytes / divisor;
    const std::int64_t remainder = bytes % divisor;
    // Adding half a divisor before dividing rounds to the nearest hundredth: 1536 leaves 512 of
    // 1024, so 103424 / 2048 gives 50 and the text "1.5 KB".
    std::int64_t hundredths = (remainder * 200 + divisor) / (2 * divisor);
    // Rounding can reach a full unit: 2047 bytes give 100 hundredths, which must carry to "2 KB".
    if (hundredths == 100) {
        ++whole;
        hundredths = 0;
    }
    std::string text = std::to_string(whole);
    if (hundredths != 0) {
        text += '.';
        text += static_cast<char>('0' + hundredths / 10);
        // A zero second decimal is left out, but a zero first one stays: 5 hundredths read ".05".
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
    // Hours do not wrap at a day: 90000 seconds give "25:00".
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
        // Zero must leave here, since the loop below would divide it by ten forever.
        if (units == 0)
            return {};
        while (units % 10 == 0) {
            units /= 10;
            // The width shrinks with the value, so leading zeros survive: 50 with 3 digits becomes
            // 5 with 2, printed ".05".
            --digits;
        }
    }
    char text[32];
    const int length = std::snprintf(text, sizeof text, ".%0*lld", digits, static_cast<long long>(units));
    return std::string(text, static_cast<std::size_t>(length));
}

std::string FormatMinutesSeconds(double seconds) {
    // NaN and infinity have no integer value, so they go before the conversion; huge finite values
    // are capped below the 64-bit limit.
    if (!std::isfinite(seconds) || seconds < 0)
        seconds = 0;
    // A span's whole seconds; the hours roll over out of the minutes field.
    const auto whole = static_cast<std::int64_t>(std::floor(std::fmin(seconds, 9.2e18)));
    const int minutes = static_cast<int>((whole / 60) % 60);
    const int secs = static_cast<int>(whole % 60);
    char text[8];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, secs);
    return text;
}

std::string FormatGrouped(std::int64_t value) {
    const bool negative = value < 0;
    // Through the unsigned magnitude, so the smallest value has one too.
    std::uint64_t magnitude =
        negative ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string grouped;
    const int count = static_cast<int>(digits.size());
    for (int i = 0; i < count; ++i) {
        // A comma goes where the digits left form whole groups: 1234567 gets one with 6 left and
        // one with 3. The first position is skipped, so 123456 gains no leading comma.
        if (i > 0 && (count - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

}  // namespace tqv::base
