#pragma once
// Unpredictable bytes from the operating system, for identifiers and codes that must not be guessed
// (the seedable Random is for game rules and is predictable by design).
#include <string>

namespace platform {

class SecureRandom {
public:
    // byteCount random bytes as lowercase hexadecimal (two digits per byte).
    static std::string Hex(int byteCount);
};

}  // namespace platform
