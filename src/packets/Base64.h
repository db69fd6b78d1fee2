#pragma once
// Standard base64 (RFC 4648 alphabet, padded), as reply bodies and byte fields travel.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "packets/Bytes.h"

namespace tqv {

class Base64 {
public:
    static std::string Encode(std::span<const std::uint8_t> bytes);
    // White space between characters is ignored. None for a character outside the alphabet, a
    // length that is not a multiple of four, or padding anywhere but at the end.
    static std::optional<Bytes> Decode(std::string_view text);
};

}  // namespace tqv
