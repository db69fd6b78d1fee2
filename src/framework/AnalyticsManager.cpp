/*
 * Passes each event to a controller that the manager owns and creates in Init. Init has to run
 * before the first LogEvent, because the forwarding methods use the pointer without a check.
 */
#include "framework/AnalyticsManager.h"

#include "framework/AnalyticsServiceController.h"

namespace tqv {

void AnalyticsManager::Init() {
    SingletonBase<AnalyticsManager>::Init();
    // A second Init replaces the controller and destroys the earlier one.
    analyticsController_ = std::make_unique<AnalyticsServiceController>();
}

void AnalyticsManager::LogEvent(const std::string& name) {
    analyticsController_->LogEvent(name);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                const std::string& value) {
    analyticsController_->LogEvent(name, parameterName, value);
}

// The pointer is copied into a std::string and so must not be null.
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName,
                                const char* value) {
    analyticsController_->LogEvent(name, parameterName, std::string(value));
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    analyticsController_->LogEvent(name, parameterName, value);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, int64_t value) {
    analyticsController_->LogEvent(name, parameterName, value);
}

// Without this form an int argument would be ambiguous, as it converts equally well to double and
// int64_t.
void AnalyticsManager::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    analyticsController_->LogEvent(name, parameterName, value);
}

void AnalyticsManager::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    analyticsController_->LogEvent(name, parameters);
}

}  // namespace tqv
