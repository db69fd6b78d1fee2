/*
 * Stores one callback and runs it on a tap; without one, a tap does nothing.
 */
#include "screens/mail/SinglePlayResultItemSlot.h"

namespace tqv {

void SinglePlayResultItemSlot::Build(std::function<void()> callback) {
    clickCallback = std::move(callback);
}

void SinglePlayResultItemSlot::OnClickSlot() {
    if (clickCallback)
        clickCallback();
}

}  // namespace tqv
