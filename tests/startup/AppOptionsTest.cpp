/*
 * Pins how command-line words become settings or a refusal. Parse hands back a result whose
 * options are empty when a word is refused, with the reason in its error text, so the tests look
 * at the options first and print the error when they are missing. The cases cover a full command
 * line, the defaults of an empty one, the limits of the numeric options and the wording of each
 * refusal. The help text is held against the same option names.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/AppOptions.h"

namespace tqv::app {
namespace {

TEST(AppOptionsTest, EveryOptionIsReadWithItsValue) {
    const ParsedAppOptions parsed =
        AppOptions::Parse({"--server", "http://127.0.0.1:4000/", "--headless", "--autoplay", "--seed", "42",
                           "--frames", "600", "--screenshot", "shot.png", "--screenshot-on",
                           "UISinglePlayResult/btnExit", "--data-dir", "/tmp/tqv-data", "--language", "KR"});
    // Has to be an assertion, since the next line dereferences the optional.
    ASSERT_TRUE(parsed.options) << parsed.error;
    const AppOptions& options = *parsed.options;
    EXPECT_EQ(options.server, "http://127.0.0.1:4000/");
    EXPECT_TRUE(options.headless);
    EXPECT_TRUE(options.autoplay);
    EXPECT_EQ(options.seed, 42u);
    EXPECT_EQ(options.frames, 600);
    EXPECT_EQ(options.screenshot, "shot.png");
    // This setting is a list, so a single use of the option gives one entry.
    EXPECT_EQ(options.screenshotsOn, std::vector<std::string>{"UISinglePlayResult/btnExit"});
    EXPECT_EQ(options.dataDir, "/tmp/tqv-data");
    EXPECT_EQ(options.language, "KR");
    EXPECT_FALSE(options.help);

    const ParsedAppOptions none = AppOptions::Parse({});
    ASSERT_TRUE(none.options);
    EXPECT_FALSE(none.options->headless);
    // Seed and frames stay empty when they are not given, so a caller can tell that from any
    // number; the language falls back to EN instead.
    EXPECT_FALSE(none.options->seed);
    EXPECT_FALSE(none.options->frames);
    EXPECT_EQ(none.options->language, "EN");
    EXPECT_TRUE(AppOptions::Parse({"--help"}).options->help);
    // The largest 64-bit unsigned value, 2^64 - 1, is still accepted. One more is among the
    // refusals below, so overflow must not wrap round to 0.
    EXPECT_EQ(AppOptions::Parse({"--seed", "18446744073709551615"}).options->seed, 18446744073709551615u);
}

struct Refusal {
    std::vector<std::string> args;
    // Only a part of the expected message; the test searches for it, so the text around it may
    // change.
    const char* says;
};

TEST(AppOptionsTest, UnknownOptionsAndBadValuesAreRefusedWithTheReason) {
    // Numbers must use up the whole word, so 12x is refused rather than read as 12. A server needs
    // both a scheme and something after it, and language codes must match exactly.
    const Refusal refusals[] = {
        {{"--fast"}, "unknown option '--fast'"},
        {{"server"}, "unknown option 'server'"},
        {{"--server"}, "--server needs a value"},
        {{"--server", "127.0.0.1:4000"}, "http:// or https://"},
        {{"--server", "http://"}, "http:// or https://"},
        {{"--seed", "-1"}, "--seed needs a whole number"},
        {{"--seed", "12x"}, "--seed needs a whole number"},
        {{"--seed", "18446744073709551616"}, "--seed needs a whole number"},
        {{"--frames", "0"}, "--frames needs a whole number above 0"},
        {{"--frames", "ten"}, "--frames needs a whole number above 0"},
        {{"--frames"}, "--frames needs a value"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--screenshot-on", ""}, "--screenshot-on needs a UI object's name path"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--language", "ko"}, "--language needs EN or KR, not 'ko'"},
    };
    for (const Refusal& refusal : refusals) {
        const ParsedAppOptions parsed = AppOptions::Parse(refusal.args);
        // Names the case by its first argument, so every row needs at least one.
        EXPECT_FALSE(parsed.options) << refusal.args.front();
        EXPECT_NE(parsed.error.find(refusal.says), std::string::npos) << parsed.error;
    }
}

TEST(AppOptionsTest, TheHelpNamesEveryOption) {
    const std::string help = AppOptions::HelpText();
    // The list is written out by hand, so a new option is checked only once it is added here.
    for (const char* option : {"--server", "--headless", "--autoplay", "--seed", "--frames", "--screenshot",
                               "--screenshot-on", "--data-dir", "--language", "--help"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace tqv::app
