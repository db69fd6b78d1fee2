/*
 * Writes bytes as hex text through a digit table.
 */
#include "HexText.h"

namespace tqv::server {

std::string HexText::Of(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t byte : bytes) {
        // High half first: 0xa5 gives 'a', then '5'.
        text.push_back(kDigits[byte >> 4]);
        text.push_back(kDigits[byte & 0x0f]);
    }
    return text;
}

}  // namespace tqv::server
