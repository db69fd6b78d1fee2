/*
 * Reads the command line in one pass: defaults are set first, arguments then overwrite them, and
 * the required options are checked last. A result holds either the options, or an error without
 * options, or neither when help was asked for. The first bad argument ends the parse.
 */
#include "ServerOptions.h"

#include <charconv>

#include "data/TableScrambler.h"

namespace tqv::server {
namespace {

std::optional<int> ParseWholeNumber(const std::string& text, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is checked too: "80x" is
    // refused instead of read as 80. Empty text and numbers too large for an int come back as
    // errors.
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max) {
        return std::nullopt;
    }
    return value;
}

ServerOptions::ParseResult Fail(std::string error) {
    return {std::nullopt, std::move(error)};
}

}  // namespace

ServerOptions::ParseResult ServerOptions::Parse(const std::vector<std::string>& args) {
    ServerOptions options;
    options.contentDir = std::filesystem::path(TQV_SOURCE_DIR) / "content";
    options.xorKey = TableScrambler::kDefaultKey;
    bool hasPort = false;

    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "--help" || arg == "-h") {
            // Takes effect when it is reached, so a bad argument before it is still reported as an
            // error.
            return {std::nullopt, {}};
        }
        if (arg == "--dev") {
            options.dev = true;
            continue;
        }
        if (arg == "--inline-tables") {
            options.inlineTables = true;
            continue;
        }
        // Unknown names are refused before a value is looked for, which leaves --xor-key as the
        // only option the last else below can meet.
        if (arg != "--port" && arg != "--data" && arg != "--content" && arg != "--xor-key") {
            return Fail("unknown option " + arg);
        }
        if (i + 1 >= args.size()) {
            return Fail(arg + " needs a value");
        }
        // Moves i past the value so the loop does not read it as an option. When an option is
        // repeated, the last value wins.
        const std::string& value = args[++i];
        if (arg == "--port") {
            const auto port = ParseWholeNumber(value, 0, 65535);
            if (!port) {
                return Fail("--port takes a number from 0 to 65535, not " + value);
            }
            options.port = *port;
            hasPort = true;
        } else if (arg == "--data") {
            options.dataDir = value;
        } else if (arg == "--content") {
            options.contentDir = value;
        } else {
            const auto key = ParseWholeNumber(value, 0, 255);
            if (!key) {
                return Fail("--xor-key takes a number from 0 to 255, not " + value);
            }
            options.xorKey = static_cast<std::uint8_t>(*key);
        }
    }
    // 0 is a valid port and also the default, so only the flag tells whether one was given.
    if (!hasPort) {
        return Fail("--port is required");
    }
    if (options.dataDir.empty()) {
        return Fail("--data is required");
    }
    return {options, {}};
}

std::string ServerOptions::Usage() {
    return "usage: tqv-server --port N --data DIR [--dev] [--inline-tables] [--content DIR] [--xor-key N]\n"
           "  --port N          port on 127.0.0.1; 0 picks a free one\n"
           "  --data DIR        folder of the account database (created when missing)\n"
           "  --dev             answer the developer (Cheat*) commands\n"
           "  --inline-tables   send the tables inside the DataVersion reply\n"
           "  --content DIR     content folder with tables/ (default: the source tree's content/)\n"
           "  --xor-key N       key byte that scrambles the served tables (default: the build's key)\n";
}

}  // namespace tqv::server
