/*
 * Turns an event into one line of JSON stamped with the wall clock's UTC time and appends it to
 * the analytics file; when the append fails, a warning is logged and the event is dropped.
 */
#include "platform/LocalAnalytics.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <nlohmann/json.hpp>

#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "platform/PrivateFiles.h"
#include "platform/WallClock.h"

namespace platform {
namespace {

std::string IsoUtc(SystemTime time) {
    using namespace std::chrono;
    auto sinceEpoch = time.time_since_epoch();
    // floor rounds down before 1970 too, which keeps the milliseconds within 0 to 999: -0.25 s
    // becomes second -1 and 750 ms.
    auto wholeSeconds = floor<seconds>(sinceEpoch);
    auto millis = duration_cast<milliseconds>(sinceEpoch - wholeSeconds).count();
    std::time_t seconds = wholeSeconds.count();
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    char text[96];
    std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900,
                  utc.tm_mon + 1, utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
    return text;
}

}  // namespace

void LocalAnalytics::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    nlohmann::json params = nlohmann::json::array();
    for (const auto& [parameterName, value] : parameters)
        params.push_back(nlohmann::json::array({parameterName, value}));
    nlohmann::json event = {
        {"time", IsoUtc(WallClock::Current().UtcNow())}, {"event", name}, {"params", std::move(params)}};
    // Without indentation dump writes no line breaks and escapes those inside strings, so an event
    // stays on one line.
    std::string line = event.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    std::string error;
    if (!PrivateFiles::Append(Paths::PersistentDataPath() / "analytics.jsonl", line, error))
        EngineLog::Warning("LocalAnalytics: event " + name + " not recorded: " + error);
}

}  // namespace platform
