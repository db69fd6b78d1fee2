/*
 * Converts between bytes and base64 text, three bytes to four characters through a 24-bit group.
 * Decoding looks each character up in a table built at compile time, checks the whole text first
 * and only then writes output, so a rejected text yields no partial result.
 */
#include "base/Base64.h"

#include <array>

namespace tqv {
namespace {

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::int8_t kPadding = -2;
constexpr std::int8_t kSpace = -3;
// The special codes are all negative, so they cannot collide with the symbol values 0 to 63.
constexpr std::int8_t kInvalid = -1;

constexpr std::array<std::int8_t, 256> MakeDecodeTable() {
    std::array<std::int8_t, 256> table{};
    // Everything starts as invalid; only the characters set below are accepted.
    table.fill(kInvalid);
    for (std::size_t i = 0; i < kAlphabet.size(); ++i) {
        table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
    }
    table['='] = kPadding;
    for (char space : {' ', '\t', '\r', '\n', '\f', '\v'}) {
        table[static_cast<unsigned char>(space)] = kSpace;
    }
    return table;
}

constexpr std::array<std::int8_t, 256> kDecodeTable = MakeDecodeTable();

std::int8_t CodeOf(char c) {
    // A plain char may be signed, so without the cast a byte above 127 would index before the
    // table.
    return kDecodeTable[static_cast<unsigned char>(c)];
}

// Output is std::vector<std::uint8_t> or std::string.
template <class Output>
std::optional<Output> DecodeInto(std::string_view text) {
    // First pass validates and counts, so the output is allocated once at its exact size.
    std::size_t symbols = 0;
    std::size_t padding = 0;
    for (char c : text) {
        const std::int8_t code = CodeOf(c);
        if (code == kSpace) {
            continue;
        }
        if (code == kInvalid) {
            return std::nullopt;
        }
        if (code == kPadding) {
            ++padding;
        } else if (padding > 0) {
            return std::nullopt;
        }
        // Padding counts as a symbol too, white space does not.
        ++symbols;
    }
    // "Zg==" passes with 4 symbols, 2 of them padding; "Zg=" fails with 3. Empty text passes and
    // decodes to nothing.
    if (symbols % 4 != 0 || padding > 2) {
        return std::nullopt;
    }

    Output bytes;
    bytes.reserve(symbols / 4 * 3);
    std::uint32_t group = 0;
    int count = 0;
    for (char c : text) {
        const std::int8_t code = CodeOf(c);
        if (code == kSpace) {
            continue;
        }
        // Padding adds six zero bits, which keeps the group aligned.
        group = (group << 6) | static_cast<std::uint32_t>(code < 0 ? 0 : code);
        if (++count < 4) {
            continue;
        }
        // Each cast keeps the low 8 bits, so the higher ones need no mask.
        bytes.push_back(static_cast<typename Output::value_type>(group >> 16));
        bytes.push_back(static_cast<typename Output::value_type>(group >> 8));
        bytes.push_back(static_cast<typename Output::value_type>(group));
        group = 0;
        count = 0;
    }
    // Drops the zero bytes that padding produced: "Zg==" gives 0x66, 0, 0 and keeps one. Padding
    // implies at least one full group, so the size cannot go below zero.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

}  // namespace

std::string Base64::Encode(std::span<const std::uint8_t> bytes) {
    std::string text;
    // Rounds up to whole groups: 4 bytes reserve 8 characters.
    text.reserve((bytes.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 3 <= bytes.size(); i += 3) {
        const std::uint32_t group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        text += kAlphabet[(group >> 18) & 63];
        text += kAlphabet[(group >> 12) & 63];
        text += kAlphabet[(group >> 6) & 63];
        text += kAlphabet[group & 63];
    }
    const std::size_t rest = bytes.size() - i;
    if (rest == 0) {
        return text;
    }
    // One or two bytes are left, placed at the top of the group as in a full one. One byte gives
    // two characters and "==", two give three and "=".
    const std::uint32_t group = (bytes[i] << 16) | (rest == 2 ? bytes[i + 1] << 8 : 0);
    text += kAlphabet[(group >> 18) & 63];
    text += kAlphabet[(group >> 12) & 63];
    text += rest == 2 ? kAlphabet[(group >> 6) & 63] : '=';
    text += '=';
    return text;
}

std::string Base64::Encode(std::string_view bytes) {
    return Encode(std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
}

std::optional<std::vector<std::uint8_t>> Base64::Decode(std::string_view text) {
    return DecodeInto<std::vector<std::uint8_t>>(text);
}

std::optional<std::string> Base64::DecodeText(std::string_view text) {
    return DecodeInto<std::string>(text);
}

}  // namespace tqv
