#pragma once
// Text forms of the scalar values of table documents: decimal integers, invariant floats with "."
// and "true"/"false". Surrounding XML white space is allowed; anything else around the value is not.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tqv {

class ValueText {
public:
    static std::optional<std::int32_t> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseLong(std::string_view text);
    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<bool> ParseBool(std::string_view text);

    static std::string Format(std::int32_t value);
    static std::string Format(std::int64_t value);
    // Shortest text that reads back as the same float.
    static std::string Format(float value);
    static std::string Format(bool value);

    static std::string_view TrimXmlSpace(std::string_view text);
};

}  // namespace tqv
