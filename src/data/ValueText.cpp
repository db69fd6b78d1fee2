#include "data/ValueText.h"

#include <charconv>
#include <cmath>

namespace tqv {
namespace {

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

template <typename Number>
std::optional<Number> ParseInteger(std::string_view text) {
    text = ValueText::TrimXmlSpace(text);
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) {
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

std::string_view ValueText::TrimXmlSpace(std::string_view text) {
    while (!text.empty() && IsXmlSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsXmlSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

std::optional<std::int32_t> ValueText::ParseInt(std::string_view text) {
    return ParseInteger<std::int32_t>(text);
}

std::optional<std::int64_t> ValueText::ParseLong(std::string_view text) {
    return ParseInteger<std::int64_t>(text);
}

std::optional<float> ValueText::ParseFloat(std::string_view text) {
    text = TrimXmlSpace(text);
    if (text == "INF" || text == "+INF") {
        return HUGE_VALF;
    }
    if (text == "-INF") {
        return -HUGE_VALF;
    }
    if (text == "NaN") {
        return std::nanf("");
    }
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    // from_chars also takes "inf" and "nan" spellings that documents never use.
    if (text.empty() || text.find_first_of("iInN") != std::string_view::npos) {
        return std::nullopt;
    }
    float value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, std::chars_format::general);
    if (error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

std::optional<bool> ValueText::ParseBool(std::string_view text) {
    text = TrimXmlSpace(text);
    if (text == "true" || text == "1") {
        return true;
    }
    if (text == "false" || text == "0") {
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
