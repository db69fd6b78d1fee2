/*
 * Computes an MD5 digest through OpenSSL and spells it out as hexadecimal text.
 */
#include "data/Md5.h"

#include <openssl/evp.h>

#include <array>

namespace tqv {

std::string Md5::Hex(std::string_view bytes) {
    // Sized for OpenSSL's largest digest; length then tells how many bytes were written, 16 for
    // MD5.
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1) {
        return {};
    }
    static constexpr char kHexDigits[] = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first, so byte 0x3a becomes "3a".
        hex.push_back(kHexDigits[digest[i] >> 4]);
        hex.push_back(kHexDigits[digest[i] & 0x0f]);
    }
    return hex;
}

}  // namespace tqv
