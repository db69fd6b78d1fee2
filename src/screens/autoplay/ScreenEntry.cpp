/*
 * Presses the button once, then looks for the screen on each later step. A failed press leaves the
 * entry unpressed, so another Step would try again.
 */
#include "screens/autoplay/ScreenEntry.h"

#include <utility>

#include "framework/Log.h"
#include "platform/UiDriver.h"

namespace tqv {

ScreenEntry::ScreenEntry(std::string button, std::string screen, int waitFrames, std::string notShownLine)
    : button_(std::move(button)),
      screen_(std::move(screen)),
      waitFrames_(waitFrames),
      notShownLine_(std::move(notShownLine)) {}

void ScreenEntry::Begin() {
    pressed_ = false;
    waited_ = 0;
}

ScreenEntry::Status ScreenEntry::Step() {
    if (!pressed_) {
        if (!platform::UiDriver::Click(button_))
            return Status::NoButton;
        pressed_ = true;
        return Status::Entering;
    }
    if (platform::UiDriver::IsVisible(screen_))
        return Status::Shown;
    // With waitFrames 2, the first two steps after the press return Entering and the third returns
    // NotShown.
    if (++waited_ <= waitFrames_)
        return Status::Entering;
    if (!notShownLine_.empty())
        Log::Print(notShownLine_);
    return Status::NotShown;
}

}  // namespace tqv
