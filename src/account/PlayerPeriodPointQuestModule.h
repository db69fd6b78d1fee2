#pragma once
// One module (a counted goal) of a period point quest.
#include "account/RecordEntity.h"
#include "packets/records/PlayerPeriodPointQuestModuleDataRecord.h"

namespace tqv {

class PlayerPeriodPointQuestModule : public RecordEntity<PlayerPeriodPointQuestModuleDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
