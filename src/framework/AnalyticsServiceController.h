#pragma once
// Sends the analytics events to the analytics service, names and values unchanged. The service
// takes every value as text: integers in decimal, doubles in their shortest exact form. An array of
// parameters reaches it in array order, a repeated name included.
#include "framework/IAnalyticsController.h"

namespace tqv {

class AnalyticsServiceController : public IAnalyticsController {
public:
    static constexpr const char* kUnsupportedValue = "ParameterValue Type is not supported";

    void LogEvent(const std::string& name) override;
    void LogEvent(const std::string& name, const std::string& parameterName,
                  const std::string& value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, double value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int64_t value) override;
    void LogEvent(const std::string& name, const std::string& parameterName, int value) override;
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override;
};

}  // namespace tqv
