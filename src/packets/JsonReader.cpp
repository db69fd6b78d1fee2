#include "packets/JsonReader.h"

#include <cmath>
#include <limits>

namespace tqv {

bool JsonReader::ReadFloat(const JsonView& json, float& value) {
    if (!json.IsNumber()) {
        return Fail(json, "a number");
    }
    const double number = json.Number();
    if (!(std::fabs(number) <= std::numeric_limits<float>::max())) {
        return Fail(json, "a number within float range");
    }
    value = static_cast<float>(number);
    return true;
}

bool JsonReader::ReadBytes(const JsonView& json, Bytes& value) {
    if (json.GetKind() != JsonView::Kind::String) {
        return Fail(json, "a base64 string");
    }
    auto bytes = Base64::Decode(json.String());
    if (!bytes) {
        return FailText("not valid base64");
    }
    value = std::move(*bytes);
    return true;
}

bool JsonReader::ReadDateTime(const JsonView& json, DateTime& value) {
    if (json.GetKind() != JsonView::Kind::String) {
        return Fail(json, "an ISO 8601 date");
    }
    const std::string_view text = json.String();
    const auto time = DateTime::ParseIso8601(text);
    if (!time) {
        std::string message = "\"";
        message.append(text, 0, 40).append("\" is not an ISO 8601 date");
        return FailText(message);
    }
    value = *time;
    return true;
}

bool JsonReader::Fail(const JsonView& json, std::string_view what) {
    std::string message = "expected ";
    message.append(what).append(", got ").append(json.TypeName());
    return FailText(message);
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
