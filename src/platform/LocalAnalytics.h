#pragma once
// Local analytics: each event becomes one JSON line in <data folder>/analytics.jsonl:
// {"time": "2024-05-01T12:00:00.000Z", "event": name, "params": {name: value, ...}}.
#include <map>
#include <string>

#include "platform/Services.h"

namespace platform {

class LocalAnalytics : public Analytics {
public:
    void LogEvent(const std::string& name, const std::map<std::string, std::string>& parameters) override;
};

}  // namespace platform
