/*
 * Turns event values into text and hands the name and the pairs to the current analytics service.
 * The LogEvent forms all end in Send. The single-value forms format their value directly, while
 * the array form runs each parameter through Convert, where the declared type chooses between
 * AsText, AsInteger and AsDouble.
 */
#include "framework/AnalyticsServiceController.h"

#include <charconv>
#include <optional>

#include "framework/Log.h"
#include "platform/Services.h"

namespace tqv {

namespace {

// The service is looked up again for each event, so one set later is used from then on. Without a
// service the event is logged as an error and dropped, not queued.
void Send(const std::string& name, const platform::AnalyticsParameters& parameters) {
    platform::Analytics* analytics = platform::Services::Current().analytics.get();
    if (!analytics) {
        Log::Error("[Analytics] : no analytics service for " + name);
        return;
    }
    analytics->LogEvent(name, parameters);
}

// to_chars ignores the locale, so the decimal mark is a point: 0.5 gives 0.5 and 3.0 gives 3. The
// shortest form of a double fits well within 64 characters.
std::string DoubleText(double value) {
    char buffer[64];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::string(buffer, end);
}

// The value as the number kind it holds; none for any other kind.
std::optional<int64_t> AsInteger(const std::any& value) {
    // any_cast matches the exact type only. int64_t is usually long or long long, depending on the
    // platform, so both are tried as well; an unsigned or short value gives none.
    if (const auto* v = std::any_cast<int64_t>(&value))
        return *v;
    if (const auto* v = std::any_cast<int>(&value))
        return *v;
    if (const auto* v = std::any_cast<long long>(&value))
        return static_cast<int64_t>(*v);
    if (const auto* v = std::any_cast<long>(&value))
        return static_cast<int64_t>(*v);
    return std::nullopt;
}

// A float is widened first, so 0.1f is sent as 0.10000000149011612. Integers are accepted too: a
// parameter declared double may hold the int 3 and gives 3.
std::optional<double> AsDouble(const std::any& value) {
    if (const auto* v = std::any_cast<double>(&value))
        return *v;
    if (const auto* v = std::any_cast<float>(&value))
        return *v;
    if (auto integer = AsInteger(value))
        return static_cast<double>(*integer);
    return std::nullopt;
}

std::string AsText(const std::any& value) {
    if (const auto* v = std::any_cast<std::string>(&value))
        return *v;
    if (const auto* v = std::any_cast<const char*>(&value))
        return *v;
    if (const auto* v = std::any_cast<bool>(&value))
        return *v ? "True" : "False";
    // Integers come before AsDouble, which accepts them too, so that large ones keep every digit.
    if (auto integer = AsInteger(value))
        return std::to_string(*integer);
    if (auto number = AsDouble(value))
        return DoubleText(*number);
    return {};
}

// The declared type wins over the held one: declared int with a held 2.5 gives kUnsupportedValue,
// not 2. Declared as text, a kind that AsText does not know gives an empty string instead.
std::string Convert(const AnalyticsParameter& parameter) {
    const std::type_index type = parameter.ParameterType;
    if (type == typeid(std::string))
        return AsText(parameter.ParameterValue);
    if (type == typeid(int64_t) || type == typeid(int)) {
        if (auto integer = AsInteger(parameter.ParameterValue))
            return std::to_string(*integer);
    } else if (type == typeid(double)) {
        if (auto number = AsDouble(parameter.ParameterValue))
            return DoubleText(*number);
    }
    return AnalyticsServiceController::kUnsupportedValue;
}

}  // namespace

void AnalyticsServiceController::LogEvent(const std::string& name) {
    Send(name, {});
}

void AnalyticsServiceController::LogEvent(const std::string& name, const std::string& parameterName,
                                          const std::string& value) {
    Send(name, {{parameterName, value}});
}

void AnalyticsServiceController::LogEvent(const std::string& name, const std::string& parameterName,
                                          double value) {
    Send(name, {{parameterName, DoubleText(value)}});
}

void AnalyticsServiceController::LogEvent(const std::string& name, const std::string& parameterName,
                                          int64_t value) {
    Send(name, {{parameterName, std::to_string(value)}});
}

void AnalyticsServiceController::LogEvent(const std::string& name, const std::string& parameterName,
                                          int value) {
    Send(name, {{parameterName, std::to_string(value)}});
}

void AnalyticsServiceController::LogEvent(const std::string& name,
                                          const std::vector<AnalyticsParameter>& parameters) {
    platform::AnalyticsParameters converted;
    converted.reserve(parameters.size());
    for (const AnalyticsParameter& parameter : parameters)
        converted.emplace_back(parameter.ParameterName, Convert(parameter));
    Send(name, converted);
}

}  // namespace tqv
