#pragma once
// One balance of the account.
#include "account/RecordEntity.h"
#include "packets/records/PlayerCurrencyDataRecord.h"

namespace tqv {

class PlayerCurrency : public RecordEntity<PlayerCurrencyDataRecord> {
public:
    using RecordEntity::RecordEntity;
};

}  // namespace tqv
