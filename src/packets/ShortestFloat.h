#pragma once
// A float as the double of its shortest decimal text, so that JSON carries 1.1f as 1.1, not as
// 1.100000023841858.
#include <charconv>

namespace tqv {

inline double ShortestWidening(float value) {
    char text[32];
    const auto written = std::to_chars(text, text + sizeof(text), value);
    double widened = 0;
    std::from_chars(text, written.ptr, widened);
    return widened;
}

}  // namespace tqv
