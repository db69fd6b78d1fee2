#pragma once
// This week's weekly quests, by quest table id; each claimed quest adds its points to the week's total.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerRewardFlag.h"
#include "account/PlayerWeeklyQuest.h"
#include "packets/ReplyPackets/PlayerWeeklyQuestPointRewardResult.h"

namespace tqv {

class MyPlayerWeeklyQuestComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerWeeklyQuestDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerWeeklyQuestDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerWeeklyQuestDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerWeeklyQuest* GetByDataId(std::int32_t key) const { return holding_.Find(key); }
    const std::vector<PlayerWeeklyQuest*>& Values() const { return holding_.Values(); }

    // Applies the rewards of a point reward claim and the flag that marks it taken.
    void HandlePlayerWeeklyQuestPointRewardResult(
        const ReplyPackets::PlayerWeeklyQuestPointRewardResult& packet);

    // The WeeklyQuestPoint flags of the point rewards claimed this week: their value names
    // the coming Monday, by the device's UTC date.
    std::vector<PlayerRewardFlag*> RecievedPointRewards() const;
    // The WeeklyQuestPoint of the claimed quests, whatever their progress; a quest without a row adds
    // nothing.
    int TotalQuestPoint() const;

private:
    KeyedHolding<std::int32_t, PlayerWeeklyQuest> holding_{
        [](const PlayerWeeklyQuestDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
