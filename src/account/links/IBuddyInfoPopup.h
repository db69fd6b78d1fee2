#pragma once
// A read-only view of a buddy's table row at level 1, with an optional buy button.
#include <functional>

#include "data/BuddyData.h"

namespace tqv {

class IBuddyInfoPopup {
public:
    virtual ~IBuddyInfoPopup() = default;
    // Fills the popup and hides the buy button; the caller opens the popup first.
    virtual void Build(const BuddyData& buddyData) = 0;
    // Shows the buy button; a tap closes the popup, then runs the callback.
    virtual void SetBuy(std::function<void()> buyCallback) = 0;
};

}  // namespace tqv
