#pragma once
// The one log of the whole program: one line per message with its level, to stderr until a sink is
// installed. The engine-free libraries write to it directly; the engine reaches it as EngineLog.
#include <functional>
#include <string>
#include <string_view>

namespace tqv::base {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }

    // Replaces the sink (nullptr restores stderr). Returns the previous one.
    static Sink SetSink(Sink sink);
    // Lines below this level are dropped (Info by default).
    static void SetMinimumLevel(LogLevel level);
};

}  // namespace tqv::base
