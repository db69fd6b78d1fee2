#pragma once
// The frame loop in a window: events, a step of the measured frame time, drawing; paced to the
// engine's target frame rate. A counted session (--frames) instead steps the headless loop's fixed
// frame time as fast as it can, drawing only some frames, so it plays as the same session headless
// would.
#include <cstddef>
#include <string>
#include <vector>

#include "app/StartupSession.h"

namespace platform {
class Window;
}  // namespace platform

namespace tqv::app {

class WindowLoop {
public:
    // A frame that took longer (the tables load on the main thread) counts as this long, so the
    // game does not jump ahead after a stall.
    static constexpr float kMaxFrameSeconds = 0.25f;

    // The screenshot to write when the session ends: none when file is empty. With on, the first
    // frame that shows each of those UI objects (name paths) is written instead (see FileFor), and
    // the session stops once every one has been.
    struct Shot {
        std::string file;
        std::vector<std::string> on;

        // Where the picture of on[index] goes: the file itself when there is one path, else
        // "<stem>-<last name of the path>.png" beside it.
        std::string FileFor(std::size_t index) const;
    };
    // A counted session draws one frame in this many, and its last.
    static constexpr long kFixedStepsPerDraw = 8;

    // Runs until the session is over, then writes the screenshot when asked and tells the
    // application's quitting listeners; the exit code.
    static int Run(platform::Window& window, StartupSession& session, const Shot& shot, bool fixedSteps);
};

}  // namespace tqv::app
