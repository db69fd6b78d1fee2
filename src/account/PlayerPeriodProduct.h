#pragma once
// A period product the account holds.
#include "account/RecordEntity.h"
#include "packets/records/PlayerPeriodProductDataRecord.h"

namespace tqv {

class PlayerPeriodProduct : public RecordEntity<PlayerPeriodProductDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
