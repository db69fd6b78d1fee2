#pragma once
// The account's achievements, by record id: each a step of a chain, claimed one by one.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerAchievement.h"
#include "packets/ReplyPackets/PlayerAchievementCompleteResult.h"

namespace tqv {

class MyPlayerAchievementComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerAchievementDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerAchievementDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerAchievementDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerAchievement* GetById(std::int64_t key) const { return holding_.Find(key); }
    const std::vector<PlayerAchievement*>& Values() const { return holding_.Values(); }

    // Applies the rewards of a claim; the claimed step's own record comes with the reply's
    // achievement records.
    void HandlePlayerAchievementCompleteResult(const ReplyPackets::PlayerAchievementCompleteResult& packet);

private:
    KeyedHolding<std::int64_t, PlayerAchievement> holding_{
        [](const PlayerAchievementDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
