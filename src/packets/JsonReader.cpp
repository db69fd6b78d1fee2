#include "packets/JsonReader.h"

#include <algorithm>
#include <cmath>

namespace tqv {
namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

}  // namespace

const nlohmann::json* JsonReader::FindKey(const nlohmann::json::object_t& object, std::string_view key) {
    if (const auto exact = object.find(key); exact != object.end()) {
        return &exact->second;
    }
    for (const auto& [name, member] : object) {
        if (EqualsIgnoringCase(name, key)) {
            return &member;
        }
    }
    return nullptr;
}

bool JsonReader::ReadFloat(const nlohmann::json& json, float& value) {
    if (!json.is_number()) {
        return Fail(json, "a number");
    }
    const double number = json.get<double>();
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
        return Fail(json, "a number within float range");
    }
    value = static_cast<float>(number);
    return true;
}

bool JsonReader::ReadBytes(const nlohmann::json& json, Bytes& value) {
    if (!json.is_string()) {
        return Fail(json, "a base64 string");
    }
    auto bytes = Base64::Decode(json.get_ref<const std::string&>());
    if (!bytes) {
        return FailText("not valid base64");
    }
    value = std::move(*bytes);
    return true;
}

bool JsonReader::ReadDateTime(const nlohmann::json& json, DateTime& value) {
    if (!json.is_string()) {
        return Fail(json, "an ISO 8601 date");
    }
    const std::string& text = json.get_ref<const std::string&>();
    const auto time = DateTime::ParseIso8601(text);
    if (!time) {
        std::string message = "\"";
        message.append(text, 0, 40).append("\" is not an ISO 8601 date");
        return FailText(message);
    }
    value = *time;
    return true;
}

bool JsonReader::Fail(const nlohmann::json& json, std::string_view what) {
    return FailText("expected " + std::string(what) + ", got " + json.type_name());
}

bool JsonReader::FailText(const std::string& message) {
    std::string place;
    for (const PathStep& step : path_) {
        if (step.key == nullptr) {
            place.append("[").append(std::to_string(step.index)).append("]");
            continue;
        }
        if (!place.empty()) {
            place += '.';
        }
        place += step.key;
    }
    error_ = place.empty() ? message : place + ": " + message;
    return false;
}

}  // namespace tqv
