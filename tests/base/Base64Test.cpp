/*
 * Checks Base64 encoding and decoding in both directions, for byte vectors and for text, and which
 * malformed inputs the decoder refuses.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "base/Base64.h"

namespace tqv {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes AsBytes(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

TEST(Base64Test, MatchesTheStandardVectors) {
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64::Encode(AsBytes(plain)), encoded);
        EXPECT_EQ(Base64::Decode(encoded), AsBytes(plain)) << encoded;
    }
    // These 24 bits split into the six-bit values 62, 63, 62, 63, which covers the last two
    // characters of the alphabet.
    const Bytes high = {0xFB, 0xFF, 0xBF};
    EXPECT_EQ(Base64::Encode(high), "+/+/");
    EXPECT_EQ(Base64::Decode("+/+/"), high);
}

TEST(Base64Test, TextRoundTripsAnyBytes) {
    // The explicit length is needed because the first byte is zero and would end a C string. The
    // growing prefixes then cover every remainder modulo three, and so every padding length.
    const std::string bytes("\x00\x01\xfe\xff<xml/>", 9);
    for (std::size_t length = 0; length <= bytes.size(); ++length) {
        const std::string part = bytes.substr(0, length);
        EXPECT_EQ(Base64::DecodeText(Base64::Encode(part)), part);
    }
}

TEST(Base64Test, IgnoresWhiteSpaceBetweenCharacters) {
    EXPECT_EQ(Base64::Decode(" Zm9v\r\nYm\tFy \n"), AsBytes("foobar"));
}

TEST(Base64Test, RefusesTextOutsideTheAlphabetOrLayout) {
    // Covers missing or short padding, padding in the middle or with nothing before it, data after
    // padding, the URL-style characters and bytes beyond ASCII.
    for (const char* text :
         {"Zm9", "Zm9vY", "Zm=v", "Zm9v!", "====", "Z===", "Zg==Zg==", "Zm9v-_", "Zg=", "\xC3\xBC"}) {
        EXPECT_FALSE(Base64::Decode(text)) << text;
    }
}

}  // namespace
}  // namespace tqv
