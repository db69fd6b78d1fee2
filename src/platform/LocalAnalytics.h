#pragma once
// Local analytics: each event becomes one JSON line in <data folder>/analytics.jsonl:
// {"time": "2024-05-01T12:00:00.000Z", "event": name, "params": [[name, value], ...]}, the
// parameters as pairs in the order given, so that a repeated name keeps every value.
#include <string>

#include "platform/Services.h"

namespace platform {

class LocalAnalytics : public Analytics {
public:
    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
};

}  // namespace platform
