#pragma once
// The gear page: equipped gear, buddy places, the unit figure, its stats and the inventory.
#include <cstdint>
#include <vector>

namespace tqv {

class ISinglePlayGearPage {
public:
    virtual ~ISinglePlayGearPage() = default;
    // Rebuilds the whole page from the account.
    virtual void Refresh() = 0;
    // Rebuilds only the unit figure from the equipped gear and the buddy skin.
    virtual void SetUnitSkeleton() = 0;
    // Plays the equip animation on the places of these buddy record ids; ids not held are ignored.
    virtual void PlayAnimBuddySlot(const std::vector<std::int64_t>& playerBuddyIds) = 0;
};

}  // namespace tqv
