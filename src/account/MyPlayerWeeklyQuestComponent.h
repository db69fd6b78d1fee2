#pragma once
// This week's weekly quests, by quest table id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerWeeklyQuest.h"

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

private:
    KeyedHolding<std::int32_t, PlayerWeeklyQuest> holding_{
        [](const PlayerWeeklyQuestDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
