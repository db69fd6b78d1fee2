#pragma once
// Front of the analytics events (names in AnalyticsKey, parameters in AnalyticsParamKey); every form
// is passed on unchanged to the back end.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/AnalyticsParameter.h"
#include "framework/IAnalyticsController.h"
#include "framework/SingletonBase.h"

namespace tqv {

class AnalyticsManager : public SingletonBase<AnalyticsManager> {
public:
    void Init() override;

    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameterName, const std::string& value);
    void LogEvent(const std::string& name, const std::string& parameterName, const char* value);
    void LogEvent(const std::string& name, const std::string& parameterName, double value);
    void LogEvent(const std::string& name, const std::string& parameterName, int64_t value);
    void LogEvent(const std::string& name, const std::string& parameterName, int value);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

private:
    std::unique_ptr<IAnalyticsController> analyticsController_;
};

}  // namespace tqv
