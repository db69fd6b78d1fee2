#include "platform/EngineLog.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace platform {
namespace {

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
        case LogLevel::Info: return "I";
        case LogLevel::Warning: return "W";
        case LogLevel::Error: return "E";
    }
    return "?";
}

}  // namespace

void EngineLog::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(LogMutex());
    if (level < MinimumLevel()) return;
    if (CurrentSink()) {
        CurrentSink()(level, text);
        return;
    }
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
    previous_ = EngineLog::SetSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() { EngineLog::SetSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::ContainsError(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.level == LogLevel::Error && line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace platform
