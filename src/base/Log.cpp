/*
 * Sends each message at or above the minimum level to the installed sink, or to stderr without
 * one. One mutex guards both settings.
 */
#include "base/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace tqv::base {
namespace {

std::mutex& SinkMutex() {
    // Built on first use, so logging works even during static initialisation of other files.
    static std::mutex mutex;
    return mutex;
}

Log::Sink& CurrentSink() {
    static Log::Sink sink;
    return sink;
}

LogLevel& MinimumLevel() {
    static LogLevel level = LogLevel::Info;
    return level;
}

const char* LevelTag(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "I";
        case LogLevel::Warning:
            return "W";
        case LogLevel::Error:
            return "E";
    }
    return "?";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    // Held while the sink runs, so a sink must not call back into Log: this mutex is not
    // recursive.
    std::lock_guard lock(SinkMutex());
    if (level < MinimumLevel())
        return;
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(SinkMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

void Log::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(SinkMutex());
    MinimumLevel() = level;
}

}  // namespace tqv::base
