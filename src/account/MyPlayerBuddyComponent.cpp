/*
 * Resolves the record ids kept in the gear component's equip record to held buddies. Nothing is
 * cached, so a changed equip record shows at the next call.
 */
#include "account/MyPlayerBuddyComponent.h"

#include <algorithm>

#include "account/MyPlayer.h"

namespace tqv {

PlayerBuddy* MyPlayerBuddyComponent::GetById(std::int64_t id) const {
    const auto found = std::ranges::find(Values(), id, &PlayerBuddy::Id);
    return found == Values().end() ? nullptr : *found;
}

std::vector<PlayerBuddy*> MyPlayerBuddyComponent::Equips() const {
    std::vector<PlayerBuddy*> equips;
    for (const std::int64_t id : Owner().Gear()->EquipBuddyIds())
        equips.push_back(GetById(id));
    return equips;
}

PlayerBuddy* MyPlayerBuddyComponent::Skin() const {
    return GetById(Owner().Gear()->SkinBuddyId());
}

int MyPlayerBuddyComponent::UnlockBuddySlotCount() const {
    return static_cast<int>(Owner().Gear()->EquipBuddyIds().size());
}

int MyPlayerBuddyComponent::GetEquipIndex() const {
    const std::vector<std::int64_t>& slots = Owner().Gear()->EquipBuddyIds();
    // Slots 7, 0, 0 give 1; slots 7, 9 give -1.
    const auto free = std::ranges::find(slots, 0);
    return free == slots.end() ? -1 : static_cast<int>(free - slots.begin());
}

}  // namespace tqv
