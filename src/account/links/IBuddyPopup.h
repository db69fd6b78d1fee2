#pragma once
// The detail popup of one buddy; the equip, unequip and swap replies close it.
#include "data/BuddyData.h"

namespace tqv {

class IBuddyPopup {
public:
    virtual ~IBuddyPopup() = default;
    // Shows that buddy; the caller opens the popup first.
    virtual void Build(const BuddyData& buddyData) = 0;
    // Redraws the popup from its buddy's current record.
    virtual void Refresh() = 0;
};

}  // namespace tqv
