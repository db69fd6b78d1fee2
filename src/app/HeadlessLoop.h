#pragma once
// The frame loop without a window: fixed 1/60 s steps, as fast as the machine goes.
#include "app/StartupSession.h"

namespace tqv::app {

class HeadlessLoop {
public:
    static constexpr float kFrameSeconds = 1.0f / 60;

    // Steps until the session is over; its exit code.
    static int Run(StartupSession& session);
};

}  // namespace tqv::app
