#pragma once
// One reward flag of the account.
#include "account/RecordEntity.h"
#include "packets/records/PlayerRewardFlagDataRecord.h"

namespace tqv {

class PlayerRewardFlag : public RecordEntity<PlayerRewardFlagDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
