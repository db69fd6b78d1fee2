/*
 * Filters log lines by level and passes them to one replaceable sink, or to stderr when none is
 * set. One mutex covers the sink, the level and the writing of each line, and a capture works by
 * swapping itself in as the sink and putting the former one back.
 */
#include "platform/EngineLog.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "base/Log.h"

namespace platform {
namespace {

// This and the two accessors below use function-local statics, so logging works even during static
// initialization.
std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

EngineLog::Sink& CurrentSink() {
    static EngineLog::Sink sink;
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

LogLevel FromBaseLevel(tqv::base::LogLevel level) {
    switch (level) {
        case tqv::base::LogLevel::Info:
            return LogLevel::Info;
        case tqv::base::LogLevel::Warning:
            return LogLevel::Warning;
        case tqv::base::LogLevel::Error:
            return LogLevel::Error;
    }
    return LogLevel::Error;
}

// The engine-free libraries log through base::Log; their lines join this log, its sink and level.
bool JoinBaseLog() {
    tqv::base::Log::SetSink([](tqv::base::LogLevel level, std::string_view text) {
        EngineLog::Write(FromBaseLevel(level), text);
    });
    return true;
}

[[maybe_unused]] const bool kBaseLogJoined = JoinBaseLog();

}  // namespace

void EngineLog::Write(LogLevel level, std::string_view text) {
    // Held while the sink runs, so a sink must not log or replace the sink: std::mutex is not
    // recursive.
    std::lock_guard lock(LogMutex());
    // Relies on the enumerators rising with severity. Dropped lines do not reach a capture either.
    if (level < MinimumLevel())
        return;
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
    // A string_view need not end in a null, hence the explicit length.
    std::fprintf(stderr, "[%s] %.*s\n", LevelTag(level), static_cast<int>(text.size()), text.data());
}

EngineLog::Sink EngineLog::SetSink(Sink sink) {
    std::lock_guard lock(LogMutex());
    return std::exchange(CurrentSink(), std::move(sink));
}

void EngineLog::SetMinimumLevel(LogLevel level) {
    std::lock_guard lock(LogMutex());
    MinimumLevel() = level;
}

LogCapture::LogCapture() {
    // The sink holds this object's address and copies the text, since the view may not outlive the
    // call.
    previous_ = EngineLog::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    // Nested captures must end in reverse order, or a sink of a dead capture would be put back.
    EngineLog::SetSink(std::move(previous_));
}

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos)
            return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace platform
