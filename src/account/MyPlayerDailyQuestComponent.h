#pragma once
// Today's daily quests, by quest table id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerDailyQuest.h"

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

private:
    KeyedHolding<std::int32_t, PlayerDailyQuest> holding_{
        [](const PlayerDailyQuestDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
