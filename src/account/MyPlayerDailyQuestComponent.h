#pragma once
// Today's daily quests, by quest table id; each claimed quest adds its points to the day's total.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerDailyQuest.h"
#include "account/PlayerRewardFlag.h"
#include "packets/ReplyPackets/PlayerDailyQuestPointRewardResult.h"

namespace tqv {

class MyPlayerDailyQuestComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerDailyQuestDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerDailyQuestDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerDailyQuestDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerDailyQuest* GetByDataId(std::int32_t key) const { return holding_.Find(key); }
    const std::vector<PlayerDailyQuest*>& Values() const { return holding_.Values(); }

    // Applies the rewards of a point reward claim and the flag that marks it taken.
    void HandlePlayerDailyQuestPointRewardResult(
        const ReplyPackets::PlayerDailyQuestPointRewardResult& packet);

    // The DailyQuestPoint flags of the point rewards claimed today: their value names
    // the day after the device's UTC date.
    std::vector<PlayerRewardFlag*> RecievedPointRewards() const;
    // The DailyQuestPoint of the claimed quests, whatever their progress; a quest without a row adds nothing.
    int TotalQuestPoint() const;

private:
    KeyedHolding<std::int32_t, PlayerDailyQuest> holding_{
        [](const PlayerDailyQuestDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
