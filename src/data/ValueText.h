#pragma once
// Text forms of the scalar values of table documents: decimal integers, invariant floats with "."
// and "true"/"false". Surrounding XML white space is allowed; anything else around the value is not.
#include <cstdint>
#include <string>

namespace tqv {

class ValueText {
public:
    // Each reads NUL-terminated text in place, as an element's text lies in the parsed document,
    // without measuring it first; false when the text is no such value.
    static bool ParseInt(const char* text, std::int32_t& value);
    static bool ParseLong(const char* text, std::int64_t& value);
    static bool ParseFloat(const char* text, float& value);
    static bool ParseBool(const char* text, bool& value);

    static std::string Format(std::int32_t value);
    static std::string Format(std::int64_t value);
    // Shortest text that reads back as the same float.
    static std::string Format(float value);
    static std::string Format(bool value);
};

}  // namespace tqv
