#pragma once
// One buddy of the table in the gear page's buddy list: grade frame, icon, owned level or the lock;
// a component of the pooled template "UIBuddySlot".
#include <functional>

#include "data/BuddyData.h"

namespace tqv {

class IBuddySlot {
public:
    virtual ~IBuddySlot() = default;
    // A tap calls clickCallback with the buddy's row.
    virtual void Build(const BuddyData& buddyData, std::function<void(const BuddyData&)> clickCallback) = 0;
};

}  // namespace tqv
