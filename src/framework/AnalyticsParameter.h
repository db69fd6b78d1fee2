#pragma once
// One parameter of an analytics event: the declared kind decides how the value is sent
// (std::string, int64_t, double or int; any other kind is sent as a note that it is unsupported).
#include <any>
#include <string>
#include <typeindex>

namespace tqv {

struct AnalyticsParameter {
    AnalyticsParameter(std::type_index parameterType, std::string parameterName, std::any parameterValue)
        : ParameterType(parameterType),
          ParameterName(std::move(parameterName)),
          ParameterValue(std::move(parameterValue)) {}

    std::type_index ParameterType;
    std::string ParameterName;
    std::any ParameterValue;
};

}  // namespace tqv
