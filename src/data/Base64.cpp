/*
 * Converts between raw bytes and base64 text. Both directions work on a 24-bit group that holds
 * three bytes or four 6-bit symbols, and treat a short final group separately. Decoding reads a
 * table built at compile time from the encoder's alphabet, so the two cannot drift apart.
 */
#include "data/Base64.h"

#include <array>
#include <cstdint>

namespace tqv {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // -1 marks characters outside the alphabet; 0 would not do, as it is the value of 'A'.
    table.fill(-1);
    for (int i = 0; i < 64; ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    return table;
}

constexpr auto kDecodeTable = MakeDecodeTable();

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64::Encode(std::string_view bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        // The casts to unsigned stop a byte of 0x80 or more from being sign-extended over the
        // other bytes of the group.
        const std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16 |
                                    static_cast<std::uint8_t>(bytes[i + 1]) << 8 |
                                    static_cast<std::uint8_t>(bytes[i + 2]);
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += kAlphabet[group >> 6 & 63];
        text += kAlphabet[group & 63];
    }
    const std::size_t left = bytes.size() - i;
    if (left > 0) {
        // One or two bytes remain, and the missing ones count as zero bits: the single byte "M"
        // becomes "TQ==".
        std::uint32_t group = static_cast<std::uint8_t>(bytes[i]) << 16;
        if (left == 2) {
            group |= static_cast<std::uint8_t>(bytes[i + 1]) << 8;
        }
        text += kAlphabet[group >> 18 & 63];
        text += kAlphabet[group >> 12 & 63];
        text += left == 2 ? kAlphabet[group >> 6 & 63] : '=';
        text += '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text) {
    std::string symbols;
    symbols.reserve(text.size());
    for (const char c : text) {
        if (!IsSpace(c)) {
            symbols += c;
        }
    }
    // Checked after white space is removed, so wrapped lines do not count. Empty input passes and
    // decodes to an empty string.
    if (symbols.size() % 4 != 0) {
        return std::nullopt;
    }
    std::string bytes;
    bytes.reserve(symbols.size() / 4 * 3);
    for (std::size_t i = 0; i < symbols.size(); i += 4) {
        const bool last = i + 4 == symbols.size();
        // Padding is counted in the last group only; an '=' in an earlier group meets -1 in the
        // table and fails the decode.
        const int padding = last ? (symbols[i + 3] == '=') + (symbols[i + 2] == '=') : 0;
        // A lone '=' in third place, as in "QQ=A", is malformed, although the count above would
        // take it for one padding character.
        if (symbols[i + 2] == '=' && symbols[i + 3] != '=') {
            return std::nullopt;
        }
        std::uint32_t group = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = symbols[i + k];
            const int value = k >= 4 - padding ? 0 : kDecodeTable[static_cast<unsigned char>(c)];
            if (value < 0) {
                return std::nullopt;
            }
            group = group << 6 | static_cast<std::uint32_t>(value);
        }
        bytes += static_cast<char>(group >> 16 & 0xff);
        // Each padding character drops one output byte: "TQ==" yields one byte and a group with
        // one '=' yields two.
        if (padding < 2) {
            bytes += static_cast<char>(group >> 8 & 0xff);
        }
        if (padding < 1) {
            bytes += static_cast<char>(group & 0xff);
        }
    }
    return bytes;
}

}  // namespace tqv
