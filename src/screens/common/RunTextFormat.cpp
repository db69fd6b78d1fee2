#include "screens/common/RunTextFormat.h"

#include <cmath>
#include <cstdio>

namespace tqv {

std::string FormatMinutesSeconds(double seconds) {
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
        if (i > 0 && (count - i) % 3 == 0)
            grouped += ',';
        grouped += digits[i];
    }
    return negative ? "-" + grouped : grouped;
}

}  // namespace tqv
