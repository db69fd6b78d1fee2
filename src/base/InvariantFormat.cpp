#include "base/InvariantFormat.h"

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

}  // namespace tqv::base
