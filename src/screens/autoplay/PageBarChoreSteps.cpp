/*
 * Presses the main page's button and reports Done whether or not the press succeeded.
 */
#include "screens/autoplay/PageBarChoreSteps.h"

#include "platform/UiDriver.h"

namespace tqv::pagebar {

ChoreStatus BackToMain() {
    platform::UiDriver::Click(kMainButton);
    return ChoreStatus::Done;
}

}  // namespace tqv::pagebar
