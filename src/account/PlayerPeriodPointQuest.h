#pragma once
// One period point quest of the account, with its modules by record id.
#include <cstdint>

#include "account/KeyedHolding.h"
#include "account/PlayerPeriodPointQuestModule.h"
#include "account/RecordEntity.h"
#include "packets/records/PlayerPeriodPointQuestDataRecord.h"

namespace tqv {

class PlayerPeriodPointQuest : public RecordEntity<PlayerPeriodPointQuestDataRecord> {
public:
    using RecordEntity::RecordEntity;

    KeyedHolding<std::int64_t, PlayerPeriodPointQuestModule>& Modules() { return modules_; }
    const KeyedHolding<std::int64_t, PlayerPeriodPointQuestModule>& Modules() const { return modules_; }

private:
    KeyedHolding<std::int64_t, PlayerPeriodPointQuestModule> modules_{
        [](const PlayerPeriodPointQuestModuleDataRecord& record) { return record.Id; }};
};

}  // namespace tqv
