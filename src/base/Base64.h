#pragma once
// Standard base64 (RFC 4648 alphabet, padded), as reply bodies, byte fields and inline tables travel.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tqv {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    static std::string Encode(std::string_view bytes);
    // White space between characters is ignored. None for a character outside the alphabet, a
    // length that is not a multiple of four, or padding anywhere but at the end.
    static std::optional<std::vector<std::uint8_t>> Decode(std::string_view text);
    // Decode, with the bytes as a string.
    static std::optional<std::string> DecodeText(std::string_view text);
};

}  // namespace tqv
