/*
 * Feeds argument lists to ServerOptions::Parse and checks its two outcomes: filled options, or no
 * options and an error text.
 */
#include <gtest/gtest.h>

#include "ServerOptions.h"
#include "data/TableScrambler.h"

namespace tqv::server::test {
namespace {

TEST(ServerOptions, ReadsTheCommandLine) {
    const auto parsed = ServerOptions::Parse(
        {"--port", "8470", "--data", "/tmp/d", "--dev", "--inline-tables", "--xor-key", "7"});
    ASSERT_TRUE(parsed.options) << parsed.error;
    EXPECT_EQ(parsed.options->port, 8470);
    EXPECT_EQ(parsed.options->dataDir, "/tmp/d");
    EXPECT_TRUE(parsed.options->dev);
    EXPECT_TRUE(parsed.options->inlineTables);
    EXPECT_EQ(parsed.options->xorKey, 7);

    // Port 0 is accepted here, and the flags left out take their defaults.
    const auto defaults = ServerOptions::Parse({"--data", "d", "--port", "0"});
    ASSERT_TRUE(defaults.options);
    EXPECT_FALSE(defaults.options->dev);
    EXPECT_EQ(defaults.options->xorKey, TableScrambler::kDefaultKey);
    EXPECT_EQ(defaults.options->contentDir, std::filesystem::path(TQV_SOURCE_DIR) / "content");
}

TEST(ServerOptions, RefusesBadCommandLines) {
    // Each list breaks one rule, such as a missing required flag, a port above 65535, a flag
    // without its value or a key above 255.
    const std::vector<std::vector<std::string>> bad = {
        {"--data", "d"},
        {"--port", "1"},
        {"--port", "65536", "--data", "d"},
        {"--port", "12x", "--data", "d"},
        {"--port", "1", "--data"},
        {"--port", "1", "--data", "d", "--xor-key", "256"},
        {"--port", "1", "--data", "d", "--verbose"},
    };
    for (const auto& args : bad) {
        const auto parsed = ServerOptions::Parse(args);
        EXPECT_FALSE(parsed.options) << args.back();
        EXPECT_FALSE(parsed.error.empty()) << args.back();
    }
    // Help leaves the error empty, which tells it apart from a refused command line.
    EXPECT_TRUE(ServerOptions::Parse({"--help"}).error.empty());
}

}  // namespace
}  // namespace tqv::server::test
