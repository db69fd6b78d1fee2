#pragma once
#include <cstdint>
#include <span>
#include <string>

namespace tqv::server {

class HexText {
public:
    // Two lowercase hex digits per byte.
    static std::string Of(std::span<const std::uint8_t> bytes);
};

}  // namespace tqv::server
