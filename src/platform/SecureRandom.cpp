/*
 * Gets random bytes from the Linux getrandom call, or from std::random_device when that call
 * fails, and writes them as hexadecimal text.
 */
#include "platform/SecureRandom.h"

#include <sys/random.h>

#include <cerrno>
#include <random>
#include <vector>

namespace platform {
namespace {

bool FillFromKernel(std::vector<unsigned char>& bytes) {
    size_t filled = 0;
    while (filled < bytes.size()) {
        // getrandom may deliver fewer bytes than asked, so each call requests only the rest,
        // behind what is already filled.
        ssize_t got = getrandom(bytes.data() + filled, bytes.size() - filled, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        filled += static_cast<size_t>(got);
    }
    return true;
}

void FillFromRandomDevice(std::vector<unsigned char>& bytes) {
    std::random_device device;
    for (auto& byte : bytes)
        byte = static_cast<unsigned char>(device());
}

}  // namespace

std::string SecureRandom::Hex(int byteCount) {
    std::vector<unsigned char> bytes(static_cast<size_t>(byteCount > 0 ? byteCount : 0));
    // The fallback refills the whole buffer, including bytes the kernel had already delivered.
    if (!FillFromKernel(bytes))
        FillFromRandomDevice(bytes);
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (unsigned char byte : bytes) {
        // High half first: 0x3f becomes "3", then "f".
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0f]);
    }
    return text;
}

}  // namespace platform
