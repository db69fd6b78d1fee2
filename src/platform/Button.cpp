/*
 * Runs the click event synchronously, and only for an interactable button.
 */
#include "platform/Button.h"

namespace platform {

bool Button::Press() {
    if (!IsInteractable())
        return false;
    onClick.Invoke();
    return true;
}

}  // namespace platform
