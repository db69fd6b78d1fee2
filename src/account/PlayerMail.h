#pragma once
// One mail of the account.
#include "account/RecordEntity.h"
#include "packets/records/PlayerMailDataRecord.h"

namespace tqv {

class PlayerMail : public RecordEntity<PlayerMailDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
