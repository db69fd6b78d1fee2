/*
 * Parses addresses, resolves packet names against them and compares the resulting text as a whole.
 * A table drives the resolution cases, while two plain tests cover refused texts and the parts of
 * a parsed address.
 */
#include <gtest/gtest.h>

#include <string>

#include "network/Uri.h"

namespace tqv::test {
namespace {

struct ResolveCase {
    const char* base;
    const char* reference;
    const char* expected;
};

class UriResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(UriResolveTest, ThePacketNameResolvesAgainstTheBaseAddress) {
    const auto base = Uri::Parse(GetParam().base);
    // A failed parse has to stop the test here, because the next step dereferences the result.
    ASSERT_TRUE(base);
    const auto target = base->Resolve(GetParam().reference);
    ASSERT_TRUE(target);
    EXPECT_EQ(target->ToString(), GetParam().expected);
}

// What follows the last slash of the base path is replaced: /api/v2 gives /api/Ping, while
// /api/v2/ keeps v2. The query and fragment of the base are dropped, dot segments are folded
// (/a/./b/../c/ becomes /a/c/), and a reference with a leading slash replaces the whole path.
INSTANTIATE_TEST_SUITE_P(
    Cases, UriResolveTest,
    ::testing::Values(ResolveCase{"http://127.0.0.1:8470", "Login", "http://127.0.0.1:8470/Login"},
                      ResolveCase{"http://127.0.0.1:8470/", "Login", "http://127.0.0.1:8470/Login"},
                      ResolveCase{"https://game.example/api/v2/", "Ping", "https://game.example/api/v2/Ping"},
                      ResolveCase{"https://game.example/api/v2", "Ping", "https://game.example/api/Ping"},
                      ResolveCase{"https://game.example/api/?region=kr#top", "Ping",
                                  "https://game.example/api/Ping"},
                      ResolveCase{"http://h/a/./b/../c/", "Token", "http://h/a/c/Token"},
                      ResolveCase{"http://h/a/b/", "../Token", "http://h/a/Token"},
                      ResolveCase{"http://h/a/b/", "/Token", "http://h/Token"}));

// Among the faults are a missing scheme, a scheme that starts with a digit, an empty host, a raw
// space or newline, and a port above 65535.
TEST(UriTest, MalformedAddressesAreRefused) {
    for (const char* text : {"", "game.example/api/", "http:/game.example", "http://", "1http://h/",
                             "http:///h", "http://h/a b", "http://h/\n", "://h/", "http://h:99999/"})
        EXPECT_FALSE(Uri::Parse(text)) << text;
}

TEST(UriTest, AnAddressKeepsItsParts) {
    const auto uri = Uri::Parse("https://user@game.example:443/api?x=1#f");
    ASSERT_TRUE(uri);
    EXPECT_EQ(uri->Scheme(), "https");
    // The port stays in the text even though 443 is the default for https.
    EXPECT_EQ(uri->Authority(), "user@game.example:443");
    EXPECT_EQ(uri->Path(), "/api");
    EXPECT_EQ(uri->ToString(), "https://user@game.example:443/api?x=1#f");
}

}  // namespace
}  // namespace tqv::test
