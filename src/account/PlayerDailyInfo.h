#pragma once
// The account's counters of the day.
#include "account/RecordEntity.h"
#include "packets/records/PlayerDailyInfoDataRecord.h"

namespace tqv {

class PlayerDailyInfo : public RecordEntity<PlayerDailyInfoDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
