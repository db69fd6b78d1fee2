#pragma once
// The game's one logging front: joins its arguments with ", " into one engine log line.
// Error writes at warning level, as the game always has; EngineLog::Error is the real error level.
#include <sstream>
#include <string>
#include <string_view>

#include "platform/EngineLog.h"

namespace tqv {

class Log {
public:
    template <typename... Args>
    static void Print(const Args&... args) {
        platform::EngineLog::Info(Join(args...));
    }
    template <typename... Args>
    static void Error(const Args&... args) {
        platform::EngineLog::Warning(Join(args...));
    }

    template <typename... Args>
    static std::string Join(const Args&... args) {
        std::ostringstream out;
        bool first = true;
        ((out << (first ? "" : ", "), AppendValue(out, args), first = false), ...);
        return out.str();
    }

private:
    static void AppendValue(std::ostringstream& out, bool value) { out << (value ? "True" : "False"); }
    template <typename T>
    static void AppendValue(std::ostringstream& out, const T& value) {
        out << value;
    }
};

}  // namespace tqv
