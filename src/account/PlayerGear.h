#pragma once
// One gear the account owns.
#include "account/RecordEntity.h"
#include "packets/records/PlayerGearDataRecord.h"

namespace tqv {

class PlayerGear : public RecordEntity<PlayerGearDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
