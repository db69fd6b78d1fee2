#pragma once
// An equipped buddy's place on the gear page: grade frame, figure and level; a component of the
// pooled template "UIBuddyEquipSlot".
#include <functional>

#include "data/BuddyData.h"

namespace tqv {

class IBuddyEquipSlot {
public:
    virtual ~IBuddyEquipSlot() = default;
    // A tap calls clickCallback with the buddy's row.
    virtual void Build(const BuddyData& buddyData, std::function<void(const BuddyData&)> clickCallback) = 0;
    // The highlight of a buddy just equipped: "etc_1" once, then "idle" again.
    virtual void PlayAnimation() = 0;
    // The row it was built with; none before the first Build.
    virtual const BuddyData* GetBuddyData() const = 0;
};

}  // namespace tqv
