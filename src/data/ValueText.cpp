/*
 * Converts between scalar values and their text in table documents, independently of the locale.
 * Integers are parsed in one pass over the text, while floats and booleans are first cut out as a
 * token and then matched as a whole. A result of false does not promise an untouched output:
 * ParseInt and ParseLong leave it alone, ParseBool sets it to false, and ParseFloat may already
 * have stored a leading number.
 */
#include "data/ValueText.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string_view>
#include <type_traits>

namespace tqv {
namespace {

bool IsXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Unlike std::isdigit, this accepts negative char values and ignores the locale.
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
    // A second word refuses the text: "1 2" has no token. Text of white space alone gives an empty
    // token, which the callers refuse.
    if (*SkipXmlSpace(end) != '\0') {
        return std::nullopt;
    }
    return std::string_view(text, static_cast<std::size_t>(end - text));
}

// Digits are accumulated as they are met, as a magnitude held to the limit of the sign; a plus
// sign may not be followed by a minus.
template <typename Number>
bool ParseInteger(const char* text, Number& value) {
    using Magnitude = std::make_unsigned_t<Number>;
    text = SkipXmlSpace(text);
    const bool negative = *text == '-';
    if (negative || *text == '+') {
        ++text;
    }
    // Refuses empty text, a lone sign and a second sign such as "+-5".
    if (!IsDigit(*text)) {
        return false;
    }
    // The negative range reaches one further: for 32 bits the limit is 2147483647, or 2147483648
    // after a minus.
    const Magnitude limit = static_cast<Magnitude>(std::numeric_limits<Number>::max()) + (negative ? 1 : 0);
    Magnitude magnitude = 0;
    for (; IsDigit(*text); ++text) {
        const auto digit = static_cast<Magnitude>(*text - '0');
        // Tests before multiplying, so the magnitude cannot overflow. With limit 2147483647 and
        // magnitude 214748364, digit 7 gives (2147483647 - 7) / 10 = 214748364 and passes; digit 8
        // gives 214748363 and is refused.
        if (magnitude > (limit - digit) / 10) {
            return false;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (*SkipXmlSpace(text) != '\0') {
        return false;
    }
    // Negated while unsigned, where wrapping is defined; negating the smallest value's magnitude
    // as a signed number would overflow.
    value = static_cast<Number>(negative ? 0 - magnitude : magnitude);
    return true;
}

template <typename Number>
std::string FormatNumber(Number value) {
    // Ample room: a 64-bit integer takes at most 20 characters, and the shortest form of a float
    // is shorter still.
    char buffer[64];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, error == std::errc{} ? end : buffer);
}

}  // namespace

bool ValueText::ParseInt(const char* text, std::int32_t& value) {
    return ParseInteger(text, value);
}

bool ValueText::ParseLong(const char* text, std::int64_t& value) {
    return ParseInteger(text, value);
}

bool ValueText::ParseFloat(const char* text, float& value) {
    const std::optional<std::string_view> token = Token(text);
    if (!token) {
        return false;
    }
    std::string_view number = *token;
    if (number == "INF" || number == "+INF") {
        value = HUGE_VALF;
        return true;
    }
    if (number == "-INF") {
        value = -HUGE_VALF;
        return true;
    }
    if (number == "NaN") {
        value = std::nanf("");
        return true;
    }
    // from_chars does not accept a leading plus.
    if (!number.empty() && number.front() == '+') {
        number.remove_prefix(1);
    }
    // A number starts with a digit or a point after its sign; from_chars also takes "inf" and
    // "nan" spellings that documents never use.
    const std::size_t lead = !number.empty() && number.front() == '-' ? 1 : 0;
    if (number.size() <= lead || !(IsDigit(number[lead]) || number[lead] == '.')) {
        return false;
    }
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value, std::chars_format::general);
    // Requires the whole token to be used, so "1.5x" fails, as does a number outside the range of
    // float.
    return error == std::errc{} && stop == end;
}

bool ValueText::ParseBool(const char* text, bool& value) {
    const std::optional<std::string_view> token = Token(text);
    // A missing token compares unequal to every string, so it needs no test of its own and ends as
    // false.
    value = token == "true" || token == "1";
    return value || token == "false" || token == "0";
}

std::string ValueText::Format(std::int32_t value) {
    return FormatNumber(value);
}

std::string ValueText::Format(std::int64_t value) {
    return FormatNumber(value);
}

std::string ValueText::Format(float value) {
    // to_chars would write "nan" and "inf", which ParseFloat refuses, so these values get the
    // spellings it reads.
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
