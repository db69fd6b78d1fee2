#pragma once
// The buddies the account has unlocked, by buddy table id.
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

private:
    KeyedHolding<std::int32_t, PlayerBuddy> holding_{
        [](const PlayerBuddyDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
