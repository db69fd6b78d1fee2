#pragma once
// The log of the engine-free libraries (data, shared, packets): one line per message with its level,
// to stderr until a program installs a sink. The engine installs one that forwards into its own log.
#include <functional>
#include <string_view>

namespace tqv::base {

enum class LogLevel { Info, Warning, Error };

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Replaces the sink (nullptr restores stderr). Returns the previous one.
    static Sink SetSink(Sink sink);
};

}  // namespace tqv::base
