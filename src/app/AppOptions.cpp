/*
 * Turns the command-line words into an AppOptions, or into the reason they were refused. Parse
 * walks the words once, left to right: a switch is set at once, while an option with a value also
 * consumes the word after it. Numbers and the server address go through the two helpers before
 * they are accepted. The first bad word ends the parse, so the caller gets either complete options
 * or an error, not a half-filled set.
 */
#include "app/AppOptions.h"

#include <charconv>
#include <string_view>

namespace tqv::app {
namespace {

// Takes the text only when the whole of it is one number that fits the type. Empty text, a leading
// space or plus sign, and an overflowing number give none; so does a minus sign for an unsigned
// type.
template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first character it cannot use: "12x" parses as 12 with end
    // at the x. Comparing end with the text's end is what refuses it.
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool IsHttpAddress(std::string_view address) {
    for (std::string_view scheme : {"http://", "https://"}) {
        // The size test must come first, as it keeps the index inside the text. An https address
        // cannot match the shorter scheme, whose fifth character is a colon, so returning at the
        // first match is right.
        if (address.starts_with(scheme))
            return address.size() > scheme.size() && address[scheme.size()] != '/';
    }
    return false;
}

}  // namespace

// Options may come in any order. A repeated one overwrites its earlier value, except
// --screenshot-on, which collects. --help does not end the walk, so a bad word after it is still
// refused.
ParsedAppOptions AppOptions::Parse(const std::vector<std::string>& args) {
    AppOptions options;
    auto refuse = [](std::string error) { return ParsedAppOptions{std::nullopt, std::move(error)}; };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& option = args[i];
        if (option == "--help" || option == "-h") {
            options.help = true;
            continue;
        }
        if (option == "--headless") {
            options.headless = true;
            continue;
        }
        if (option == "--autoplay") {
            options.autoplay = true;
            continue;
        }
        // An option that takes a value has to be listed here as well as in the chain below;
        // otherwise it is refused as unknown before the chain is reached.
        const bool takesValue = option == "--server" || option == "--seed" || option == "--frames" ||
                                option == "--runs" || option == "--screenshot" ||
                                option == "--screenshot-on" || option == "--data-dir" ||
                                option == "--language" || option == "--scene";
        if (!takesValue)
            return refuse("unknown option '" + option + "'");
        if (i + 1 == args.size())
            return refuse(option + " needs a value");
        // Moving the index here keeps the loop from reading the value as an option. The word is
        // taken as it stands, even if it begins with dashes.
        const std::string& value = args[++i];
        if (option == "--server") {
            if (!IsHttpAddress(value))
                return refuse("--server needs an http:// or https:// address, not '" + value + "'");
            options.server = value;
        } else if (option == "--seed") {
            options.seed = ParseNumber<uint64_t>(value);
            if (!options.seed)
                return refuse("--seed needs a whole number from 0 to 18446744073709551615, not '" + value +
                              "'");
        } else if (option == "--frames") {
            options.frames = ParseNumber<long>(value);
            // The first test guards the dereference: text that is no number leaves frames empty.
            // Zero and negative numbers parse but are refused here.
            if (!options.frames || *options.frames <= 0)
                return refuse("--frames needs a whole number above 0, not '" + value + "'");
        } else if (option == "--runs") {
            // Parsed into a local because runs is a plain int whose default of 1 stands when the
            // option is absent.
            const auto runs = ParseNumber<int>(value);
            if (!runs || *runs <= 0)
                return refuse("--runs needs a whole number above 0, not '" + value + "'");
            options.runs = *runs;
        } else if (option == "--screenshot") {
            if (value.empty())
                return refuse("--screenshot needs a file name");
            options.screenshot = value;
        } else if (option == "--screenshot-on") {
            if (value.empty())
                return refuse("--screenshot-on needs a UI object's name path");
            options.screenshotsOn.push_back(value);
        } else if (option == "--language") {
            if (value != "EN" && value != "KR")
                return refuse("--language needs EN or KR, not '" + value + "'");
            options.language = value;
        } else if (option == "--scene") {
            if (value.empty())
                return refuse("--scene needs a scene name");
            // Only emptiness is checked here. Whether the name is registered is answered by
            // ClientSetup::SceneError, once the scenes have been registered.
            options.scene = value;
        } else {
            // Only --data-dir is left for this branch. A new option added to takesValue without a
            // branch of its own would end up here and set the data folder.
            if (value.empty())
                return refuse("--data-dir needs a folder");
            options.dataDir = value;
        }
    }
    return {options, {}};
}

// Repeats the defaults and accepted values held by Parse and AppOptions, so a change to an option
// has to be made here too.
std::string AppOptions::HelpText() {
    return "Usage: tqv [options]\n"
           "\n"
           "Options:\n"
           "  --server URL       game and content server address (http:// or https://)\n"
           "  --headless         run without a window, printing the start-up progress\n"
           "  --autoplay         play by itself: go through start-up, play the runs, and between them\n"
           "                     visit the lobby's pages and claim what is claimable\n"
           "  --runs N           with --autoplay: how many runs to play (1 unless given)\n"
           "  --seed N           seed of the game's random source\n"
           "  --frames N         stop after N frames\n"
           "  --screenshot FILE  with a window: write the last frame to FILE (PNG)\n"
           "  --screenshot-on P  with --screenshot: write the first frame showing the UI object P\n"
           "                     and stop; given several times, one picture each, named\n"
           "                     FILE's stem, '-' and P's last name\n"
           "                     (a name path such as UISinglePlayResult/btnExit) and stop there\n"
           "  --data-dir DIR     folder of the stored settings, caches and account id\n"
           "  --language L       language of the texts: EN (default) or KR\n"
           "  --scene NAME       open the registered scene NAME directly instead of the start-up\n"
           "                     flow (the sandbox and the land tile map); --frames ends it\n"
           "  --help             show this text\n"
           "\n"
           "Exit codes: 0 start-up reached the login reply (or --frames ran out), 1 a start-up step\n"
           "failed, a warning closed the game or a request was still waiting for the server when the\n"
           "run ended, 2 a bad command line (an unknown --scene among them).\n";
}

}  // namespace tqv::app
