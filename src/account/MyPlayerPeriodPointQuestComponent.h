#pragma once
// The account's period point quests, by quest table id.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerPeriodPointQuest.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"

namespace tqv {

class MyPlayerPeriodPointQuestComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerPeriodPointQuestDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerPeriodPointQuestDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    void Refresh(const std::optional<std::vector<PlayerPeriodPointQuestDataRecord>>& records) {
        holding_.Refresh(records);
    }
    PlayerPeriodPointQuest* GetByDataId(std::int32_t key) const { return holding_.Find(key); }
    const std::vector<PlayerPeriodPointQuest*>& Values() const { return holding_.Values(); }
    // Modules join the held quest they name.
    void AddOrUpdate(const std::optional<std::vector<PlayerPeriodPointQuestModuleDataRecord>>& modules);

private:
    KeyedHolding<std::int32_t, PlayerPeriodPointQuest> holding_{
        [](const PlayerPeriodPointQuestDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
