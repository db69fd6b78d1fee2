#pragma once
// Captures every line written to base::Log while it lives; for tests of the engine-free libraries.
#include <string>
#include <string_view>
#include <vector>

#include "base/Log.h"

namespace tqv::base {

class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool ContainsError(std::string_view text) const;

private:
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace tqv::base
