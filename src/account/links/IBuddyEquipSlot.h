#pragma once
// A buddy worn in one of the gear page's buddy places: its grade frame, animated figure and level.
// The component of the "UIBuddyEquipSlot" template implements it.
#include <functional>

#include "data/BuddyData.h"

namespace tqv {

class IBuddyEquipSlot {
public:
    virtual ~IBuddyEquipSlot() = default;
    // Shows the buddy; a tap calls clickCallback with its row.
    virtual void Build(const tqv::BuddyData& buddyData,
                       std::function<void(const tqv::BuddyData&)> clickCallback) = 0;
    // The highlight of a buddy just equipped.
    virtual void PlayAnimation() = 0;
    // None before the first Build.
    virtual const tqv::BuddyData* BuddyData() const = 0;
};

}  // namespace tqv
