#pragma once
// The command line of tqv.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tqv::app {

struct ParsedAppOptions;

struct AppOptions {
    // Game and content server base address; empty: the build-type setting's own.
    std::string server;
    bool headless = false;
    bool autoplay = false;
    // With --autoplay: the runs to play before the session ends in the lobby.
    int runs = 1;
    std::optional<uint64_t> seed;
    // Stop after this many frames.
    std::optional<long> frames;
    // Window mode: the last frame is written to this PNG file.
    std::string screenshot;
    // With --screenshot: the first frame that shows each of these UI objects (name paths) is
    // written, and the session stops once every one has been. One path writes to the screenshot
    // file itself; with several, each goes to "<file's stem>-<path's last name>.png" beside it.
    std::vector<std::string> screenshotsOn;
    std::string dataDir;
    // A registered scene opened directly instead of the start-up flow; empty: the start-up flow.
    std::string scene;
    // The language of the texts shown: "EN" (the default) or "KR".
    std::string language = "EN";
    bool help = false;

    // The arguments after the program name.
    static ParsedAppOptions Parse(const std::vector<std::string>& args);
    static std::string HelpText();
};

struct ParsedAppOptions {
    std::optional<AppOptions> options;
    // Why the command line was refused; set exactly when options is none.
    std::string error;
};

}  // namespace tqv::app
