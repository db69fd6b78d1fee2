#pragma once
// A chapter the account has played.
#include "account/RecordEntity.h"
#include "packets/records/PlayerClearFieldDataRecord.h"

namespace tqv {

class PlayerClearField : public RecordEntity<PlayerClearFieldDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
