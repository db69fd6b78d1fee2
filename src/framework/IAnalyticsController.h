/*
 * Declares the calls an analytics back end must implement: an event alone, with one typed
 * parameter, or with a list of them.
 */
#pragma once
// Back end of the analytics events.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/AnalyticsParameter.h"

namespace tqv {

class IAnalyticsController {
public:
    virtual ~IAnalyticsController() = default;
    virtual void LogEvent(const std::string& name) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName,
                          const std::string& value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, double value) = 0;
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int64_t value) = 0;
    // Without this overload an int argument would be ambiguous, since converting it to double or
    // to int64_t ranks equally.
    virtual void LogEvent(const std::string& name, const std::string& parameterName, int value) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
};

}  // namespace tqv
