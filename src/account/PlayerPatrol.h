#pragma once
// The account's patrol.
#include "account/RecordEntity.h"
#include "packets/records/PlayerPatrolDataRecord.h"

namespace tqv {

class PlayerPatrol : public RecordEntity<PlayerPatrolDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
