#pragma once
// One buddy of the buddy table in the gear page's buddy list: grade frame, icon, lock and level.
// The component of the "UIBuddySlot" template implements it.
#include <functional>

#include "data/BuddyData.h"

namespace tqv {

class IBuddySlot {
public:
    virtual ~IBuddySlot() = default;
    // Shows the buddy; a tap calls clickCallback with its row.
    virtual void Build(const BuddyData& buddyData, std::function<void(const BuddyData&)> clickCallback) = 0;
};

}  // namespace tqv
