// tqv: the game client. Parses the command line, prepares the game and runs it in a window, or
// headless when asked to or when there is no display.
#include <iostream>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/ClientSetup.h"
#include "app/HeadlessLoop.h"
#include "app/StartupSession.h"
#include "app/WindowLoop.h"
#include "framework/LeaveQuestion.h"
#include "window/SdlAudioBackend.h"
#include "window/Window.h"

namespace {

// Runs the game until the session is over; its exit code.
int Play(const tqv::app::AppOptions& options) {
    using namespace tqv::app;
    if (!options.headless) {
        platform::Window window;
        window.SetCloseHandler(&tqv::LeaveQuestion::OnWindowClose);
        if (window.Open("tqv")) {
            const platform::SdlAudioOutput audio;
            StartupSession session(options, true, std::cout);
            return WindowLoop::Run(window, session, {options.screenshot, options.screenshotsOn},
                                   options.frames.has_value());
        }
        std::cerr << "tqv: no display; running headless\n";
    }
    if (!options.screenshot.empty())
        std::cerr << "tqv: no window, so no screenshot is written\n";
    StartupSession session(options, false, std::cout);
    return HeadlessLoop::Run(session);
}

}  // namespace

int main(int argc, char** argv) {
    using namespace tqv::app;
    const ParsedAppOptions parsed = AppOptions::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.options) {
        std::cerr << "tqv: " << parsed.error << "\nTry 'tqv --help'.\n";
        return 2;
    }
    const AppOptions& options = *parsed.options;
    if (options.help) {
        std::cout << AppOptions::HelpText();
        return 0;
    }

    ClientSetup setup(options);
    if (const std::string error = ClientSetup::SceneError(options); !error.empty()) {
        std::cerr << "tqv: " << error << "\nTry 'tqv --help'.\n";
        return setup.Finish(2, std::cerr);
    }
    return setup.Finish(Play(options), std::cerr);
}
