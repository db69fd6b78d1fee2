/*
 * Draws bytes from OpenSSL and throws when that fails, so no caller receives a buffer that was
 * left unfilled.
 */
#include "SecureRandom.h"

#include <openssl/rand.h>

#include <stdexcept>

#include "HexText.h"

namespace tqv::server {

Bytes SecureRandom::Generate(std::size_t count) {
    Bytes bytes(count);
    if (count > 0 && RAND_bytes(bytes.data(), static_cast<int>(count)) != 1) {
        throw std::runtime_error("no random bytes available");
    }
    return bytes;
}

std::string SecureRandom::Hex(std::size_t count) {
    return HexText::Of(Generate(count));
}

}  // namespace tqv::server
