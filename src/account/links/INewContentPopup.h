#pragma once
// The announcement of newly unlocked contents, one at a time, until none is pending.
#include "platform/Event.h"

namespace tqv {

class INewContentPopup {
public:
    virtual ~INewContentPopup() = default;
    // Raised when the popup closes, after the last pending content.
    virtual platform::Event<>& OnCloseCallback() = 0;
};

}  // namespace tqv
