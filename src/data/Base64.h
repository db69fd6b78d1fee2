#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace tqv {

// Standard alphabet with padding (RFC 4648).
class Base64 {
public:
    static std::string Encode(std::string_view bytes);
    // None for text that is not padded standard base64; white space between characters is skipped.
    static std::optional<std::string> Decode(std::string_view text);
};

}  // namespace tqv
