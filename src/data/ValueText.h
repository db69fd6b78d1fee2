#pragma once
// Text forms of the scalar values of table documents: decimal integers, invariant floats with "."
// and "true"/"false". Surrounding XML white space is allowed; anything else around the value is not.
#include <cstdint>
#include <optional>
#include <string>

namespace tqv {

class ValueText {
public:
    // Each reads NUL-terminated text in place, as an element's text lies in the parsed document,
    // without measuring it first.
    static std::optional<std::int32_t> ParseInt(const char* text);
    static std::optional<std::int64_t> ParseLong(const char* text);
    static std::optional<float> ParseFloat(const char* text);
    static std::optional<bool> ParseBool(const char* text);

    static std::string Format(std::int32_t value);
    static std::string Format(std::int64_t value);
    // Shortest text that reads back as the same float.
    static std::string Format(float value);
    static std::string Format(bool value);
};

}  // namespace tqv
