#pragma once
// Unpredictable bytes from the operating system, for tokens, identifiers and codes that must not be
// guessed (the seedable random source is for game rules and is predictable by design).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace tqv {

class SecureRandom {
public:
    // Throws std::runtime_error when the system has no randomness to give.
    static std::vector<std::uint8_t> Generate(std::size_t count);
    // count random bytes as 2 * count lowercase hexadecimal digits.
    static std::string Hex(std::size_t count);
};

}  // namespace tqv
