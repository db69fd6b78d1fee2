#pragma once
// The frame loop in a window: events, a step of the measured frame time, drawing; paced to the
// engine's target frame rate. A counted session (--frames) instead steps the headless loop's fixed
// frame time as fast as it can, drawing only some frames, so it plays as the same session headless
// would.
#include <string>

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

    // The screenshot to write when the session ends: none when file is empty. With on, it is the
    // first frame that shows that UI object (a name path), and the session stops after it.
    struct Shot {
        std::string file;
        std::string on;
    };
    // A counted session draws one frame in this many, and its last.
    static constexpr long kFixedStepsPerDraw = 8;

    // Runs until the session is over, then writes the screenshot when asked and tells the
    // application's quitting listeners; the exit code.
    static int Run(platform::Window& window, StartupSession& session, const Shot& shot, bool fixedSteps);
};

}  // namespace tqv::app
