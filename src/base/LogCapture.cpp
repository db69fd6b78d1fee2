/*
 * Swaps in a sink that stores every line it receives, and restores the previous sink on
 * destruction. Nested captures must therefore end in reverse order.
 */
#include "base/LogCapture.h"

#include <algorithm>
#include <string>
#include <utility>

namespace tqv::base {

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        // Copied into a string, because the view need not outlive the call.
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const {
    return std::ranges::any_of(
        lines_, [text](const LogLine& line) { return line.text.find(text) != std::string::npos; });
}

bool LogCapture::ContainsError(std::string_view text) const {
    return std::ranges::any_of(lines_, [text](const LogLine& line) {
        return line.level == LogLevel::Error && line.text.find(text) != std::string::npos;
    });
}

}  // namespace tqv::base
