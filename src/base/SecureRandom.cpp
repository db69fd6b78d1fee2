/*
 * Fills a buffer from the kernel's random source, and can spell the bytes as hexadecimal digits.
 */
#include "base/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <stdexcept>

namespace tqv {

std::vector<std::uint8_t> SecureRandom::Generate(std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    std::size_t filled = 0;
    while (filled < count) {
        // One call may deliver fewer bytes than asked, so the loop requests the rest.
        const ssize_t got = getrandom(bytes.data() + filled, count - filled, 0);
        if (got < 0) {
            // A signal interrupted the call before it delivered anything; simply ask again.
            if (errno == EINTR) {
                continue;
            }
            throw std::runtime_error("no random bytes available");
        }
        filled += static_cast<std::size_t>(got);
    }
    return bytes;
}

std::string SecureRandom::Hex(std::size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(count * 2);
    for (const std::uint8_t byte : Generate(count)) {
        // High half first: 0x3f becomes "3f".
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0f];
    }
    return text;
}

}  // namespace tqv
