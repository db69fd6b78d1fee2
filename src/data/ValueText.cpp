#include "data/ValueText.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace tqv {
namespace {

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

const char* SkipXmlSpace(const char* text) {
    while (IsXmlSpace(*text)) {
        ++text;
    }
    return text;
}

// The value token: the text between the surrounding XML white space, which must end the text.
std::optional<std::string_view> Token(const char* text) {
    text = SkipXmlSpace(text);
    const char* end = text;
    while (*end != '\0' && !IsXmlSpace(*end)) {
        ++end;
    }
    if (*SkipXmlSpace(end) != '\0') {
        return std::nullopt;
    }
    return std::string_view(text, static_cast<std::size_t>(end - text));
}

// The sign and digits are measured as they are met, then read by from_chars; a plus sign may not
// be followed by a minus.
template <typename Number>
std::optional<Number> ParseInteger(const char* text) {
    text = SkipXmlSpace(text);
    const bool plus = *text == '+';
    if (plus) {
        ++text;
    }
    const char* end = text;
    if (!plus && *end == '-') {
        ++end;
    }
    while (IsDigit(*end)) {
        ++end;
    }
    Number value{};
    const auto [stop, error] = std::from_chars(text, end, value);
    if (error != std::errc{} || stop != end || *SkipXmlSpace(end) != '\0') {
        return std::nullopt;
    }
    return value;
}

template <typename Number>
std::string FormatNumber(Number value) {
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc{} ? end : buffer);
}

}  // namespace

std::optional<std::int32_t> ValueText::ParseInt(const char* text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> ValueText::ParseLong(const char* text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> ValueText::ParseFloat(const char* text) {
    const std::optional<std::string_view> token = Token(text);
    if (!token) {
        return std::nullopt;
    }
    std::string_view number = *token;
    if (number == "INF" || number == "+INF") {
        return HUGE_VALF;
    }
    if (number == "-INF") {
        return -HUGE_VALF;
    }
    if (number == "NaN") {
        return std::nanf("");
    }
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
    }
    // A number starts with a digit or a point after its sign; from_chars also takes "inf" and
    // "nan" spellings that documents never use.
    const std::size_t lead = !number.empty() && number.front() == '-' ? 1 : 0;
    if (number.size() <= lead || !(IsDigit(number[lead]) || number[lead] == '.')) {
        return std::nullopt;
    }
    float value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::general);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ValueText::ParseBool(const char* text) {
    const std::optional<std::string_view> token = Token(text);
    if (token == "true" || token == "1") {
        return true;
    }
    if (token == "false" || token == "0") {
        return false;
    }
    return std::nullopt;
}

std::string ValueText::Format(std::int32_t value) {
    return FormatNumber(value);
}

std::string ValueText::Format(std::int64_t value) {
    return FormatNumber(value);
}

std::string ValueText::Format(float value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    if (std::isinf(value)) {
        return value > 0 ? "INF" : "-INF";
    }
    return FormatNumber(value);
}

std::string ValueText::Format(bool value) {
    return value ? "true" : "false";
}

}  // namespace tqv
