#pragma once
// Unpredictable bytes for tokens, device hashes and unique ids.
#include <cstddef>
#include <string>

#include "packets/Bytes.h"

namespace tqv::server {

class SecureRandom {
public:
    // Throws std::runtime_error when the system has no randomness to give.
    static Bytes Generate(std::size_t count);
    // count random bytes as 2 * count lowercase hex digits.
    static std::string Hex(std::size_t count);
};

}  // namespace tqv::server
