#pragma once
// The buddies the account has unlocked, by buddy table id (at most one of each kind), and the
// buddies in the opened buddy slots of the gear component's equip record.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerBuddy.h"

namespace tqv {

class MyPlayerBuddyComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerBuddyDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerBuddyDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerBuddyDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerBuddy* GetByDataId(std::int32_t key) const { return holding_.Find(key); }
    const std::vector<PlayerBuddy*>& Values() const { return holding_.Values(); }

    // The first held buddy, in the order of Values, whose record id is id; none otherwise.
    PlayerBuddy* GetById(std::int64_t id) const;
    // One entry per opened buddy slot, in slot order; none for an empty slot.
    std::vector<PlayerBuddy*> Equips() const;
    // The buddy whose skin the player wears, or none.
    PlayerBuddy* Skin() const;
    int UnlockBuddySlotCount() const;
    // The first free opened slot; -1 when every opened slot is taken or none is opened.
    int GetEquipIndex() const;

private:
    KeyedHolding<std::int32_t, PlayerBuddy> holding_{
        [](const PlayerBuddyDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
