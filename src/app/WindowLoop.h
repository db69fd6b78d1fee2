#pragma once
// The frame loop in a window: events, a step of the measured frame time, drawing; paced to the
// engine's target frame rate.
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

    // Runs until the session is over, then writes the screenshot when asked and tells the
    // application's quitting listeners; the exit code. With screenshotOn, the screenshot is the
    // first frame that shows that UI object, and the run stops after it.
    static int Run(platform::Window& window, StartupSession& session, const std::string& screenshot,
                   const std::string& screenshotOn = {});
};

}  // namespace tqv::app
