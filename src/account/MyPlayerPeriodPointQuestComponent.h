#pragma once
// The account's period point quests, by quest table id, with the modules every reply brings.
#include <cstdint>
#include <optional>
#include <vector>

#include "account/KeyedHolding.h"
#include "account/MyPlayerComponent.h"
#include "account/PlayerPeriodPointQuest.h"
#include "data/ContentType.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"

namespace tqv {

class MyPlayerPeriodPointQuestComponent : public MyPlayerComponent {
public:
    using MyPlayerComponent::MyPlayerComponent;

    void AddOrUpdate(const PlayerPeriodPointQuestDataRecord& record) { holding_.AddOrUpdate(record); }
    void AddOrUpdate(const std::optional<std::vector<PlayerPeriodPointQuestDataRecord>>& records) {
        holding_.AddOrUpdate(records);
    }
    // Each module joins the held quest whose record Id it names; a module of no held quest is
    // dropped with a log.
    void AddOrUpdate(const std::optional<std::vector<PlayerPeriodPointQuestModuleDataRecord>>& modules);

    PlayerPeriodPointQuest* GetByDataId(std::int32_t key) const { return holding_.Find(key); }
    const std::vector<PlayerPeriodPointQuest*>& Values() const { return holding_.Values(); }

    // The quest of a content that is a period point quest (the newbie week); none, with a log, for
    // any other content or when the account or the table lacks it.
    PlayerPeriodPointQuest* GetByContentType(ContentType contentType) const;

private:
    KeyedHolding<std::int32_t, PlayerPeriodPointQuest> holding_{
        [](const PlayerPeriodPointQuestDataRecord& record) { return record.DataId; }};
};

}  // namespace tqv
