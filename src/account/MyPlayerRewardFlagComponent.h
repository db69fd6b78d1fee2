#pragma once
// The account's reward flags, by record id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerRewardFlag.h"

namespace tqv {

class MyPlayerRewardFlagComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerRewardFlagDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerRewardFlagDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerRewardFlagDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerRewardFlag* GetById(std::int64_t key) const { return holding_.Find(key); }
    const std::vector<PlayerRewardFlag*>& Values() const { return holding_.Values(); }

private:
    KeyedHolding<std::int64_t, PlayerRewardFlag> holding_{
        [](const PlayerRewardFlagDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
