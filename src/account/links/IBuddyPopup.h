#pragma once
// The detail popup of one buddy; the equip, unequip and swap replies close it.
namespace tqv {

class IBuddyPopup {
public:
    virtual ~IBuddyPopup() = default;
    // Redraws the popup from its buddy's current record.
    virtual void Refresh() = 0;
};

}  // namespace tqv
