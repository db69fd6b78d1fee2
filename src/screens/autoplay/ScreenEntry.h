#pragma once
// A chore's way into a screen, as a player taps and waits: it presses the button that opens the
// screen, then waits for the screen (or a path on it) to show.
#include <string>

namespace tqv {

class ScreenEntry {
public:
    enum class Status { Entering, Shown, NoButton, NotShown };

    // Waits at most waitFrames steps after the press (0: the screen shows on the step after it);
    // logs notShownLine, when there is one, once the wait is over.
    ScreenEntry(std::string button, std::string screen, int waitFrames, std::string notShownLine = {});

    // Starts again from the press.
    void Begin();
    // One step: the press first (NoButton when it fails), then Entering until the screen shows
    // (Shown) or waitFrames more steps have gone by without it (NotShown).
    Status Step();

private:
    std::string button_;
    std::string screen_;
    int waitFrames_ = 0;
    std::string notShownLine_;
    bool pressed_ = false;
    int waited_ = 0;
};

}  // namespace tqv
