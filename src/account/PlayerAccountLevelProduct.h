#pragma once
// An account-level product the account holds.
#include "account/RecordEntity.h"
#include "packets/records/PlayerAccountLevelProductDataRecord.h"

namespace tqv {

class PlayerAccountLevelProduct : public RecordEntity<PlayerAccountLevelProductDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
