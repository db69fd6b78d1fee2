/*
 * Stores the new state before notifying, so listeners read it through IsOn.
 */
#include "platform/Toggle.h"

namespace platform {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_)
        return;
    isOn_ = on;
    onValueChanged.Invoke(on);
}

}  // namespace platform
